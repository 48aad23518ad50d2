// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a Wayland compositor: the menu must map, Drop Four open, take a move
// and the computer's answer, and close, and the menu's Exit end the program, which then has
// written its settings file. The clicks are given to the widgets themselves: what is tried
// here is the program's life on the compositor, not the compositor's input.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/game_window.h"
#include "app/menu_window.h"
#include "app/settings.h"
#include "games/board/drop_four_window.h"
#include "program.h"
#include "ui/controls/button3d.h"

namespace {

constexpr int kMapMs = 20000;
int failures = 0;

void fail(const char* what) {
  std::printf("FAIL: %s\n", what);
  std::fflush(stdout);
  ++failures;
}

bool mapped(QWidget* window) {
  return QTest::qWaitFor(
      [window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, kMapMs);
}

void drive(app::frmMenu& menu) {
  if (QGuiApplication::platformName() != QStringLiteral("wayland")) fail("not on Wayland");
  if (!mapped(&menu)) return fail("the menu did not map");
  std::printf("ok: the menu mapped on %s\n", qPrintable(QGuiApplication::platformName()));

  QTest::mouseClick(menu.cmdChoice.at(std::size_t(app::GameIndex(games::kDropFourGame))),
                    Qt::LeftButton);
  auto* game = qobject_cast<games::frmFour*>(menu.currentGame());
  if (game == nullptr || !mapped(game)) return fail("Drop Four did not map");
  std::printf("ok: Drop Four mapped\n");
  QTest::mouseClick(game->cmdNew, Qt::LeftButton);
  // Over the fourth column; the computer's answer is played before the press returns.
  QTest::mousePress(game, Qt::LeftButton, {}, QPoint(8 + 48 * 3 + 24, 20));
  if (!QTest::qWaitFor([game] { return game->pieces().size() == 2; }, kMapMs))
    return fail("the move and its answer did not both land");
  std::printf("ok: a move of Drop Four was played and answered\n");
  QTest::mouseClick(game->cmdExit, Qt::LeftButton);  // Stop
  QTest::mouseClick(game->cmdExit, Qt::LeftButton);  // Exit
  if (!QTest::qWaitFor([&menu] { return menu.currentGame() == nullptr; }, kMapMs) || !mapped(&menu))
    return fail("the menu did not come back");
  std::printf("ok: Drop Four closed and the menu came back\n");
  // Written already, in case the compositor ends the connection before Exit.
  QFile saved(app::SettingsFilePaths().write);
  if (!saved.open(QIODevice::ReadOnly) || saved.readAll().count("\r\n") != 23)
    return fail("the settings file was not written when the menu came back");
  std::printf("ok: the settings file was written when the menu came back\n");
  std::fflush(stdout);
  QTest::mouseClick(menu.cmdExit, Qt::LeftButton);
}

}  // namespace

int main(int, char** argv) {
  int qtArgc = 1;
  const int status = trovalo::runProgram(qtArgc, argv, [](app::frmMenu& menu) {
    QTimer::singleShot(0, &menu, [&menu] {
      drive(menu);
      // Whatever failed, the program still ends by its menu.
      if (failures > 0) menu.cmdExit->click();
    });
  });
  if (status != 0) fail("the program ended with a status other than 0");
  return failures == 0 ? 0 : 1;
}
