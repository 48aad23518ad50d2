// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ui {

// The path of `name` inside `folder`, matched without regard to case: an exact match wins,
// otherwise the first entry that differs only in case; with none, the exact path.
QString findFileNoCase(const QString& folder, const QString& name);

// Opens `path` for reading only when it is a regular file. A pipe or a device under the name
// of one of the program's files would block the program or never end; a folder is no file.
bool openRegularFile(QFile& file, const QString& path);

// Puts `bytes` under `path` as a new file: they are written to a temporary file beside it,
// its name followed by a dot and six letters of mixed case, and that file is renamed onto the
// name. A link there is itself replaced, never followed, so whatever it points to stays as it
// was; a regular file keeps its permissions. Anything else under the name (a folder, a pipe,
// a device) is left alone and the call fails, as does a regular file that cannot be written; so
// does any failure to write, which leaves the old file in place.
bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace ui
