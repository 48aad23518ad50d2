// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/game_table.h"
#include "app/menu_window.h"
#include "games/register_games.h"
#include "ui/accessibility.h"
#include "ui/controls/svg_picture.h"
#include "ui/real_platform.h"

namespace trovalo {

namespace {

// `trovalo --list-games` prints the menu's game buttons for scripts that click them, without
// opening a window, so that it needs no display.
bool listGamesAsked(int argc, char** argv) {
  return argc == 2 && std::strcmp(argv[1], "--list-games") == 0;
}

int listGames() {
  const QByteArray text = app::GameButtonLines().join(QLatin1Char('\n')).toUtf8() + '\n';
  return std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) ==
                 std::size_t(text.size())
             ? 0
             : 1;
}

}  // namespace

int runProgram(int& argc, char** argv, const std::function<void(app::frmMenu&)>& started) {
  if (listGamesAsked(argc, argv)) return listGames();
  QApplication application(argc, argv);
  // No display name: the toolkit would append it to every window's title, and each window's
  // caption is meant to stand alone.
  QApplication::setApplicationName(QStringLiteral("trovalo"));
  QApplication::setDesktopFileName(QStringLiteral("trovalo"));

  QApplication::setWindowIcon(ui::appIcon());
  ui::installAccessibility();
  ui::installAccessKeys();
  ui::RealPlatform platform;
  ui::setPlatform(&platform);
  games::RegisterGames();

  app::frmMenu menu;
  menu.Load(QApplication::applicationDirPath());
  if (started) started(menu);
  const int status = QApplication::exec();
  ui::setPlatform(nullptr);
  return status;
}

}  // namespace trovalo
