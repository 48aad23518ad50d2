// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace ui {

// The path of `name` inside `folder`, matched without regard to case: an exact match wins,
// otherwise the first entry that differs only in case; with none, the exact path.
QString findFileNoCase(const QString& folder, const QString& name);

// Opens `path` for reading only when it is a regular file. A pipe or a device under the name
// of one of the program's files would block the program or never end; a folder is no file.
bool openRegularFile(QFile& file, const QString& path);

}  // namespace ui
