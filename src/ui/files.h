// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// The path of `name` inside `folder`, matched without regard to case: an exact match wins,
// otherwise the first entry that differs only in case; with none, the exact path.
QString findFileNoCase(const QString& folder, const QString& name);

}  // namespace ui
