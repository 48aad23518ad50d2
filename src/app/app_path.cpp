// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_path.h"

#include <QDir>
#include <QFileInfo>

#include "ui/files.h"

namespace app {
namespace {
QString appPath;
QString dataPath;

// The help file comes with every copy of the program, so where it lies tells the two layouts
// apart.
const QString kMarker = QStringLiteral("trova.hlp");

QString withSeparator(QString folder) {
  if (!folder.endsWith('/')) folder += '/';
  return folder;
}

bool holdsProgramFiles(const QString& folder) {
  return QFileInfo(ui::findFileNoCase(folder, kMarker)).isFile();
}
}  // namespace

const QString& AppPath() {
  return appPath;
}

void SetAppPath(const QString& folder) {
  appPath = withSeparator(folder);
  dataPath = appPath;
  if (holdsProgramFiles(appPath)) return;
  const QString installed =
      withSeparator(QDir::cleanPath(appPath + QStringLiteral(TROVALO_DATA_FROM_PROGRAM)));
  if (holdsProgramFiles(installed)) dataPath = installed;
}

const QString& DataPath() {
  return dataPath;
}

bool ProgramInstalled() {
  return dataPath != appPath;
}

QString AppFile(const QString& name) {
  return ui::findFileNoCase(dataPath, name);
}

}  // namespace app
