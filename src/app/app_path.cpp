// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_path.h"

#include "ui/files.h"

namespace app {
namespace {
QString appPath;
}

const QString& AppPath() {
  return appPath;
}

void SetAppPath(const QString& folder) {
  appPath = folder;
  if (!appPath.endsWith('/')) appPath += '/';
}

QString AppFile(const QString& name) {
  return ui::findFileNoCase(appPath, name);
}

}  // namespace app
