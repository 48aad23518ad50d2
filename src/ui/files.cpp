// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

QString findFileNoCase(const QString& folder, const QString& name) {
  const QString exact = QDir(folder).filePath(name);
  if (QFileInfo::exists(exact)) return exact;
  const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
  }
  return exact;
}

}  // namespace ui
