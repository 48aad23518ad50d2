// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/menu_window.h"
#include "games/register_games.h"
#include "ui/controls/svg_picture.h"
#include "ui/real_platform.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trovalo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Trovalo"));
  QApplication::setDesktopFileName(QStringLiteral("trovalo"));

  QApplication::setWindowIcon(ui::appIcon());
  ui::RealPlatform platform;
  ui::setPlatform(&platform);
  games::RegisterGames();

  app::frmMenu menu;
  menu.Load(QApplication::applicationDirPath());
  const int status = QApplication::exec();
  ui::setPlatform(nullptr);
  return status;
}
