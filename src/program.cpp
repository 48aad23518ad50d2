// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QApplication>
#include <QFileInfo>

#include "app/app_path.h"
#include "app/end_requests.h"
#include "app/menu_window.h"
#include "app/one_program.h"
#include "app/settings.h"
#include "games/game_list.h"
#include "ui/accessibility.h"
#include "ui/controls/svg_picture.h"
#include "ui/real_platform.h"

namespace trovalo {

int runProgram(int& argc, char** argv, const std::function<void(app::frmMenu&)>& started) {
  QApplication application(argc, argv);
  // No display name: the toolkit would append it to every window's title, and each window's
  // caption is meant to stand alone.
  QApplication::setApplicationName(QStringLiteral("trovalo"));
  // The desktop entry's name, which Wayland compositors match the window to.
  QApplication::setDesktopFileName(QStringLiteral("io.github.trovalo.Trovalo"));
  app::SetAppPath(QApplication::applicationDirPath());
  app::OneProgram oneProgram(QFileInfo(app::SettingsFilePaths().write).absolutePath());
  if (!oneProgram.first()) return 0;

  QApplication::setWindowIcon(ui::appIcon());
  ui::installAccessibility();
  ui::installAccessKeys();
  ui::installFocusMark();
  ui::RealPlatform platform;
  ui::setPlatform(&platform);
  games::RegisterGames();

  app::frmMenu menu;
  menu.Load(QApplication::applicationDirPath());
  QObject::connect(&oneProgram, &app::OneProgram::comeForward, &app::BringForward);
  app::ExitOnEndRequests(menu);
  if (started) started(menu);
  const int status = QApplication::exec();
  ui::setPlatform(nullptr);
  return status;
}

}  // namespace trovalo
