// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/app_path.h"
#include "app/preferences.h"
#include "app/settings.h"
#include "games/game_list.h"
#include "support/qt_printers.h"
#include "ui/accessibility.h"
#include "ui/controls/label.h"

namespace testing_support {

// An ASSERT failure here returns from SetUp at once, leaving later steps undone.
void GameWindowTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  const QDir built(QStringLiteral(TROVALO_TEST_APP_DIR));
  // Every sound from the build folder is copied into the temporary folder, which the menu loads
  // from below.
  for (const QString& name : built.entryList({QStringLiteral("*.wav")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(built.filePath(name), dir.filePath(name))) << name.toStdString();
  // Settings are reset before the menu is made and loaded, so no case sees another's choices.
  app::Settings = app::SettingsRecord{};
  ui::installAccessKeys();
  games::RegisterGames();
  menu = std::make_unique<app::frmMenu>();
  menu->Load(dir.path());
}

void GameWindowTest::TearDown() {
  // No dialog answer or late delete left for the next case.
  QCoreApplication::processEvents();
  // A case may end with its game still open; the window goes before the menu it refers to.
  delete menu->currentGame();
  menu.reset();
  // Performs the deleteLater calls left pending, so windows already due to go are not counted as
  // left behind.
  flushDeletes();
  // Nothing a case opened outlives it: a window without a parent still here is never freed.
  QStringList left;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->parent() == nullptr) left << QString::fromUtf8(widget->metaObject()->className());
  EXPECT_EQ(left, QStringList()) << "windows left behind";
  // Puts back the program-wide state a case may have changed: the games in use, the app path,
  // settings and preferences.
  app::UseGames({});
  app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
  app::Settings = app::SettingsRecord{};
  app::Preferences = {};
}

QString GameWindowTest::message() const {
  app::GameWindow* window = current();
  // Empty when no game window is open or it has no message label.
  return window && window->lblMessage ? window->lblMessage->text() : QString();
}

void GameWindowTest::newGame(app::GameWindow* window, int players, int difficulty, int first) {
  // A failed ASSERT returns only from newGame; the calling case goes on.
  ASSERT_TRUE(window->layout().sides) << "not a two-sided game";
  const app::TwoSidedFields& sides = *window->layout().sides;
  // The fields are pointers to members of the settings record. Players is null for a game without
  // a player count and is then left alone.
  if (sides.players != nullptr) app::Settings.*sides.players = std::int16_t(players);
  app::Settings.*sides.diff = std::int16_t(difficulty);
  app::Settings.*sides.first = std::int16_t(first);
  // While a game runs, cmdExit acts as Stop, as leave() also relies on.
  if (window->GameRunning()) QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // The log is cleared before the click so that it begins with what New Game asks for.
  fake.log.clear();
  QTest::mouseClick(window->cmdNew, Qt::LeftButton);
}

void GameWindowTest::leave() {
  app::GameWindow* window = current();
  if (window == nullptr) return;
  if (window->GameRunning()) QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // The second click on cmdExit leaves the window.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  flushDeletes();
}

void GameWindowTest::flushDeletes() {
  // Outside a running event loop, deleteLater would not act yet; this performs the pending deletes
  // now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support
