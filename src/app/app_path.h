// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace app {

// The folder of the program, ending in a separator.
const QString& AppPath();
// Sets the program folder, and with it the folder of the files the program opens.
void SetAppPath(const QString& folder);

// The folder of the files the program opens (sounds, help, pictures), ending in a separator.
// They lie beside the program in a build or a folder of its own; an installed program finds
// them in the shared data folder of its installation (share/trovalo beside lib/trovalo).
const QString& DataPath();
// Whether the program runs installed, its files in the shared data folder: it then never
// writes into its own folder, whoever runs it.
bool ProgramInstalled();

// `name` among the program's files (DataPath), matched without regard to case.
QString AppFile(const QString& name);

}  // namespace app
