// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_path.h"
#include "app/helpers.h"
#include "app/menu_window.h"
#include "app/preferences.h"
#include "app/settings.h"
#include "games/game_list.h"
#include "support/fake_platform.h"
#include "ui/accessibility.h"
#include "ui/controls/button3d.h"
#include "ui/twips.h"

namespace {

// Fixture for the menu window. Each test gets its own temporary folder and a fake platform whose
// log and help file the tests check. TearDown resets every global the tests change: the app path
// (which Load points at the folder), Settings, Preferences and the list handed to UseGames.
// Without this reset, a later test would read another test's folder or games.
class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    // An invalid temporary folder would send every later file check to a path that does not exist,
    // so the test stops here.
    ASSERT_TRUE(dir.isValid());
    // As the program does at start-up: an access key presses its button while it is handled.
    ui::installAccessKeys();
  }
  void TearDown() override {
    app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
    app::Settings = app::SettingsRecord{};
    app::Preferences = {};
    app::UseGames({});
  }
  // Gives an empty array when the file is missing, so a comparison against formatted text fails as
  // a mismatch. The default name is the settings file, and preferences.ini is passed by name.
  QByteArray savedFile(const QString& name = QStringLiteral("trova5.ini")) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  testing_support::FakePlatform fake;
};

// The stored file sets FourDiff 2 and a session best of 9. After Load, FourDiff reads back as 2
// and the session best as 0, because FormatSettings never writes session bests.
TEST_F(Menu, StartUpReadsTheSettingsAndShowsTheButtons) {
  app::SettingsRecord stored;
  stored.FourDiff = 2;
  stored.SimonSessionBest[4] = 9;
  QFile f(dir.filePath("trova5.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(app::FormatSettings(stored));
  f.close();

  // The games are registered before the menu is built, so that it makes one button for each of the
  // fifteen.
  games::RegisterGames();
  app::frmMenu menu;
  menu.Load(dir.path());
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("Trovalo, Version 5.0"));
  EXPECT_EQ(menu.size(), ui::sizeTw(9330, 3930));
  // Load takes the folder as the app path and keeps it with a trailing slash.
  EXPECT_EQ(app::AppPath(), dir.path() + "/");
  EXPECT_EQ(fake.helpFile, dir.filePath("trova.hlp"));
  EXPECT_EQ(app::Settings.FourDiff, 2);
  EXPECT_EQ(app::Settings.SimonSessionBest[4], 0);

  // Three columns of five, in the order of the list of games.
  const QStringList captions = {"Acey Deucey",    "Concentration", "Simon Says", "Codebreaker",
                                "Build a Wall",   "Jelly Beans",   "Awari",      "Drop Four",
                                "Row of Five",    "Reverse",       "Checkers",   "Slider Puzzle",
                                "Twister Puzzle", "Star Puzzle",   "Peg Puzzle"};
  // Each cmdChoice index is the game's place in the list, and its objectName carries that index.
  ASSERT_EQ(menu.cmdChoice.size(), std::size_t(captions.size()));
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = menu.findChild<ui::Button3D*>(QStringLiteral("cmdChoice%1").arg(i));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), captions[i]);
    EXPECT_EQ(button->size(), ui::sizeTw(2055, 615));
    EXPECT_TRUE(button->isEnabled());
  }
  // The columns are at x 2880, 5040 and 7200 twips. The rows run from 240 to 3120 in steps of
  // (3120 - 240) / 4 = 720. Index 1 is top left, index 10 is the foot of the middle column, and
  // index 0 is the foot of the last column.
  EXPECT_EQ(menu.cmdChoice[1]->pos(), ui::pointTw(2880, 240));
  EXPECT_EQ(menu.cmdChoice[10]->pos(), ui::pointTw(5040, 3120));
  EXPECT_EQ(menu.cmdChoice[0]->pos(), ui::pointTw(7200, 3120));
}

// Each line reads "index|caption|left|top|width|height" in twips, in reading order. The first line
// is index 1 and the last is index 0, so the order is by place on screen, not by index.
TEST_F(Menu, TheListOfGameButtonsAndTabReadTheMenuColumnByColumn) {
  games::RegisterGames();
  const QStringList lines = app::GameButtonLines();
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines.front(), "1|Concentration|2880|240|2055|615");
  EXPECT_EQ(lines.back(), "0|Acey Deucey|7200|3120|2055|615");
  app::frmMenu menu;
  for (const QString& line : lines) {
    const QStringList f = line.split(QLatin1Char('|'));
    ASSERT_EQ(f.size(), 6) << line.toStdString();
    // at() checks the parsed index against the number of buttons.
    const ui::Button3D* button = menu.cmdChoice.at(f[0].toUInt());
    EXPECT_EQ(button->text(), f[1]);
    EXPECT_EQ(button->geometry(),
              ui::rectTw(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()));
  }
  // Tab reads them in the same order from the first, then Help and Exit, and comes round.
  QStringList tabs;
  // The walk goes round the focus chain from the window back to itself. It keeps only widgets that
  // Tab can reach and that belong to this window, named by accessible name or else by button text.
  QWidget* at = &menu;
  do {
    at = at->nextInFocusChain();
    if ((at->focusPolicy() & Qt::TabFocus) && at->window() == &menu)
      tabs << (at->accessibleName().isEmpty() ? static_cast<QAbstractButton*>(at)->text()
                                              : at->accessibleName());
  } while (at != &menu);
  QStringList captions;
  for (const QString& line : lines) captions << line.section(QLatin1Char('|'), 1, 1);
  // The game captions come in the order of the lines, then Help and Exit.
  EXPECT_EQ(tabs, captions + QStringList({"&Help", "Exit"}));
}

// The window must be active for Alt+H and F1 to reach its shortcuts. Each of the three ways should
// log one "help contents".
TEST_F(Menu, HelpButtonAndF1OpenTheContents) {
  app::frmMenu menu;
  menu.Load(dir.path());
  QApplication::setActiveWindow(&menu);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  QTest::mouseClick(menu.cmdHelp, Qt::LeftButton);
  QTest::keyClick(&menu, Qt::Key_H, Qt::AltModifier);
  QTest::keyClick(&menu, Qt::Key_F1);
  EXPECT_EQ(fake.log, QStringList({"help contents", "help contents", "help contents"}));
}

// The file is removed on each pass, so each check sees a fresh save. The expected record has only
// RevDiff, because the session best set here is never written.
TEST_F(Menu, ExitAndClosingBothSaveTheSettings) {
  for (bool byTitleBar : {false, true}) {
    QFile::remove(dir.filePath("trova5.ini"));
    app::frmMenu menu;
    menu.Load(dir.path());
    app::Settings.RevDiff = 1;
    app::Settings.SimonSessionBest[6] = 15;
    if (byTitleBar) {
      menu.close();
    } else {
      QTest::mouseClick(menu.cmdExit, Qt::LeftButton);
    }
    EXPECT_FALSE(menu.isVisible());
    app::SettingsRecord expected;
    expected.RevDiff = 1;
    EXPECT_EQ(savedFile(), app::FormatSettings(expected)) << "by title bar: " << byTitleBar;
  }
}

// The window is made active so that the key presses reach the focused widget.
TEST_F(Menu, RightClickMenuKeyAndShiftF10OpenThePreferences) {
  app::frmMenu menu;
  menu.Load(dir.path());
  QApplication::setActiveWindow(&menu);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  const QMenu* preferences = menu.mnuPreferences;
  const std::function<void()> ways[] = {
      // Through the window, as the display server gives it.
      [&] { QTest::mouseClick(menu.windowHandle(), Qt::RightButton, {}, ui::pointTw(6000, 3850)); },
      [&] { QTest::keyClick(menu.focusWidget(), Qt::Key_Menu); },
      [&] { QTest::keyClick(menu.focusWidget(), Qt::Key_F10, Qt::ShiftModifier); },
  };
  // The popup can show after the event returns, so visibility is waited for. The menu is hidden
  // again so the next way starts from a closed menu.
  for (std::size_t way = 0; way < std::size(ways); ++way) {
    ways[way]();
    EXPECT_TRUE(QTest::qWaitFor([&] { return preferences->isVisible(); })) << "way " << way;
    menu.mnuPreferences->hide();
  }
  QStringList entries;
  for (const QAction* action : preferences->actions()) {
    // Every entry is either a checkable toggle or opens a submenu. By default only Sound is on.
    EXPECT_TRUE(action->isCheckable() || action->menu()) << action->text().toStdString();
    entries << action->text() + (action->isChecked() ? " (on)" : "");
  }
  EXPECT_EQ(entries, QStringList({"Sound (on)", "Shapes as well as colours", "Language"}));
  // Each language by its own name, the desktop's chosen until another is.
  entries.clear();
  // Separators in the language submenu are skipped, so only the choices are compared.
  for (const QAction* action : menu.mnuLanguage->actions())
    if (!action->isSeparator()) entries << action->text() + (action->isChecked() ? " (on)" : "");
  EXPECT_EQ(entries, QStringList({"System (on)", "English", "Español", "Français", "Deutsch",
                                  "Italiano", "Português (Brasil)"}));
}

// Shapes turns on, Ctrl+M turns the sound off, and German is chosen. The record and
// preferences.ini change at once, and turning the sound off logs a single "stop".
TEST_F(Menu, APreferenceIsKeptAtOnceAndTheSettingsFileKeepsItsForm) {
  {
    app::frmMenu menu;
    menu.Load(dir.path());
    QApplication::setActiveWindow(&menu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    menu.actShapes->trigger();
    QTest::keyClick(&menu, Qt::Key_M, Qt::ControlModifier);
    menu.findChild<QAction*>("actLanguage_de")->trigger();
    const app::PreferencesRecord changed{.Sound = false, .Shapes = true, .Language = "de"};
    EXPECT_EQ(app::Preferences, changed);
    EXPECT_EQ(savedFile("preferences.ini"), app::FormatPreferences(changed));
    EXPECT_EQ(fake.log, QStringList({"stop"})) << "what played is cut off";
    // The menu shows what is, whoever changed it.
    app::SetSound(true);
    // SetSound was called outside the menu, yet the check mark follows it when the menu pops up.
    menu.mnuPreferences->popup(menu.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(menu.actSound->isChecked());
    menu.mnuPreferences->hide();
    // Sound goes off again, so the preferences that the next menu loads have Sound false.
    menu.actSound->trigger();
    menu.ExitProgram();
  }
  // ExitProgram writes the settings file with defaults only, which shows that the preferences are
  // kept apart in preferences.ini.
  EXPECT_EQ(savedFile(), app::FormatSettings({})) << "the settings file holds no preference";
  app::Preferences = {};
  app::frmMenu next;
  next.Load(dir.path());
  EXPECT_EQ(app::Preferences,
            app::PreferencesRecord({.Sound = false, .Shapes = true, .Language = "de"}));
}

// A QPointer becomes null when the game window deletes itself on close, so no pointer dangles
// after a test.
QPointer<QWidget> opened;

// A game of the menu whose window is a plain one.
const app::GameEntry kPlainGame{.caption = "Plain",
                                .windowName = "plain",
                                .helpContext = 0,
                                .left = 2880,
                                .top = 240,
                                .open = [](app::frmMenu&) -> QWidget* {
                                  // The game window deletes itself when closed.
                                  opened = new QWidget;
                                  opened->setAttribute(Qt::WA_DeleteOnClose);
                                  return opened.data();
                                }};

// With a one-game list the menu has a single button. Clicking it opens the game, hides the menu
// and makes the game current. ReturnFromGame shows the menu again.
TEST_F(Menu, AGameButtonHidesTheMenuUntilTheGameReturns) {
  const app::GameEntry* const games[] = {&kPlainGame};
  app::UseGames(games);
  app::frmMenu menu;
  menu.Load(dir.path());
  ASSERT_EQ(menu.cmdChoice.size(), 1u);
  EXPECT_EQ(menu.cmdChoice[0]->text(), "Plain");
  QTest::mouseClick(menu.cmdChoice[0], Qt::LeftButton);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.currentGame(), opened.data());
  opened->close();
  menu.ReturnFromGame();
  EXPECT_TRUE(menu.isVisible());
}

}  // namespace
