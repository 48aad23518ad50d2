// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace app {

// The folder of the program, ending in a separator; every file the program opens lies there.
const QString& AppPath();
void SetAppPath(const QString& folder);

// `name` in the program folder, matched without regard to case.
QString AppFile(const QString& name);

}  // namespace app
