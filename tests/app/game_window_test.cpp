// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string_view>

#include "app/options_dialog.h"
#include "app/preferences.h"
#include "app/settings.h"
#include "games/board/drop_four_window.h"
#include "support/game_window_fixture.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/twips.h"

namespace {

using app::GameWindow;
using app::SettingsRecord;

// Each row gives what the tests expect of one game window; gameNamed matches a row to its game
// through the name field.
struct WindowRow {
  const char* name;     // the window's object name, which finds its game
  bool fullWidth;       // as wide as the screen
  const char* options;  // the options dialog's name, or null
  bool newGame;
  // A pointer to a member of SettingsRecord. It is applied as app::Settings.*row.players to set or
  // read that game's player count.
  std::int16_t SettingsRecord::*players;  // player labels follow this field, or null
};

// The rows may be in any order, since each one finds its game by window name. The first test
// requires as many rows as there are games on the menu.
const WindowRow kWindows[] = {
    {"frmConc", true, "optConc", true, nullptr},
    {"frmSimon", false, "optSimon", true, nullptr},
    {"frmCode", false, "optCode", true, nullptr},
    {"frmWall", false, "optWall", true, nullptr},
    {"frmBeans", false, "optBeans", true, nullptr},
    {"frmAwari", false, "optAwari", true, &SettingsRecord::AwariPlayers},
    {"frmFour", false, "optFour", true, &SettingsRecord::FourPlayers},
    {"frmFive", false, "optFive", true, &SettingsRecord::FivePlayers},
    {"frmRev", false, "optRev", true, &SettingsRecord::RevPlayers},
    {"frmCheck", false, "optCheck", true, nullptr},
    {"frmSPuz", false, nullptr, false, nullptr},
    {"frmTwist", false, nullptr, false, nullptr},
    {"frmstar", false, nullptr, false, nullptr},
    {"frmPeg", false, nullptr, false, nullptr},
    {"frmAcey", false, nullptr, true, nullptr},
};

using GameWindows = testing_support::GameWindowTest;

// The game whose window has object name `name`.
const app::GameEntry& gameNamed(const char* name) {
  for (const app::GameEntry* game : app::Games())
    if (std::string_view(game->windowName) == name) return *game;
  // ADD_FAILURE marks the test failed without returning, so the caller gets the first game rather
  // than a dangling reference and goes on with it.
  ADD_FAILURE() << "no game has the window " << name;
  return *app::Games().front();
}

QAbstractButton* menuButton(const app::frmMenu& menu, const char* name) {
  // The menu's choice buttons are indexed by the game's position in app::Games(). at() throws if
  // that position has no button.
  return menu.cmdChoice.at(std::size_t(app::GameIndex(gameNamed(name))));
}

TEST_F(GameWindows, EachOpensFromTheMenuWithItsHelpAndReturns) {
  // The macro is joined to the literal at compile time, giving the help file's path in the test's
  // app folder.
  QFile helpFile(QStringLiteral(TROVALO_TEST_APP_DIR "trova.hlp"));
  ASSERT_TRUE(helpFile.open(QIODevice::ReadOnly));
  const QString helpText = QString::fromUtf8(helpFile.readAll());
  // Equal counts alone would let a duplicate row hide a missing one. The lookup by name below
  // catches a name that matches no game.
  ASSERT_EQ(std::size(kWindows), app::Games().size()) << "every game of the menu is here";
  for (const WindowRow& row : kWindows) {
    SCOPED_TRACE(row.name);
    QAbstractButton* button = menuButton(*menu, row.name);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // A QPointer reads null once the window is deleted, which the check after Exit relies on.
    QPointer<GameWindow> window = current();
    ASSERT_TRUE(window);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), row.name);
    EXPECT_EQ(window->windowTitle(), button->text()) << "named as on the menu";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a fixed size";
    // Only the Concentration row is full width. Its window is expected to span the whole screen
    // and to start at x 0.
    if (row.fullWidth) {
      EXPECT_EQ(window->width(), window->screen()->geometry().width());
      EXPECT_EQ(window->x(), 0);
    }
    // Every control lies inside the window.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isWindow() || child->isHidden()) continue;
      EXPECT_TRUE(window->rect().contains(child->geometry()))
          << child->objectName().toStdString() << " lies outside the window";
    }
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
    // A window without an options dialog compares as an empty QString, which matches a row with a
    // null name.
    EXPECT_EQ(window->optionsDialog() ? window->optionsDialog()->objectName() : QString(),
              row.options ? QString(row.options) : QString());

    // fake.log records the help and sound calls made through the fixture. It is cleared so that
    // only this window's calls are counted.
    fake.log.clear();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F1);
    QTest::mouseClick(window->cmdHelp, Qt::LeftButton);
    // F1 and Help show the window's own topic, which the help file holds.
    const QString help = QStringLiteral("help %1").arg(window->helpContext());
    // F1 and the Help button must each log the same "help N" entry, N being the window's help
    // context.
    EXPECT_EQ(fake.log, QStringList({help, help}));
    EXPECT_TRUE(helpText.contains(QStringLiteral("id=\"topic-%1\"").arg(window->helpContext())))
        << help.toStdString();
    // Ctrl+M turns the sound off, cutting off what plays, and on again.
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(app::Preferences.Sound);
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(app::Preferences.Sound);
    // mid(2) skips the two help entries. Turning sound off logs one "stop", and turning it on
    // again logs nothing.
    EXPECT_EQ(fake.log.mid(2), QStringList({"stop"}));

    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(window) << "the window is gone once left";
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->currentGame(), nullptr);
  }
}

// Rows without a New Game button are skipped, as they have no running state to switch.
TEST_F(GameWindows, NewGameTurnsExitIntoStopAndStopTurnsItBack) {
  for (const WindowRow& row : kWindows) {
    if (!row.newGame) continue;
    SCOPED_TRACE(row.name);
    GameWindow* window = open(gameNamed(row.name));
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    EXPECT_TRUE(window->GameRunning());
    EXPECT_FALSE(window->cmdNew->isEnabled());
    if (window->cmdOptions) {
      EXPECT_FALSE(window->cmdOptions->isEnabled());
    }
    // The Exit button's caption and access key change with the game: "&Stop" while a game runs,
    // "E&xit" otherwise.
    EXPECT_EQ(window->cmdExit->text(), "&Stop");

    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(window->GameRunning());
    EXPECT_TRUE(window->cmdNew->isEnabled());
    if (window->cmdOptions) {
      EXPECT_TRUE(window->cmdOptions->isEnabled());
    }
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
    // The first Exit click after New stops the game but keeps the same window current; only a
    // second click leaves it.
    EXPECT_EQ(menu->currentGame(), window) << "Stop does not leave the window";

    // Leave, come back: a fresh window with the flag clear.
    QPointer<GameWindow> old = window;
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(old);
    GameWindow* again = open(gameNamed(row.name));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->GameRunning());
    EXPECT_TRUE(again->cmdNew->isEnabled());
    QTest::mouseClick(again->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

// For each window, without a game and then with one running, close() must refuse and return false.
// The window, the hidden menu and the running state all stay as they were.
TEST_F(GameWindows, ACloseRequestLeavesNoWindowButByItsExitButton) {
  for (const WindowRow& row : kWindows) {
    SCOPED_TRACE(row.name);
    QPointer<GameWindow> window = open(gameNamed(row.name));
    ASSERT_TRUE(window);
    for (bool running : {false, true}) {
      if (running && !row.newGame) continue;
      // The running pass reuses the window from the first pass and starts a game in it.
      if (running) QTest::mouseClick(window->cmdNew, Qt::LeftButton);
      // What a window manager or a task bar asks for, without the title bar's button.
      EXPECT_FALSE(window->close());
      flushDeletes();
      ASSERT_TRUE(window) << "the window is still there";
      EXPECT_TRUE(window->isVisible());
      EXPECT_FALSE(menu->isVisible()) << "the menu stays hidden behind its game";
      EXPECT_EQ(window->GameRunning(), running);
    }
    // leave() is the fixture's way out through Exit; afterwards the window is gone and the menu is
    // back.
    leave();
    EXPECT_FALSE(window);
    EXPECT_TRUE(menu->isVisible());
  }
}

// Alt+N, Alt+S and Alt+X press New, Stop and Exit through the letters marked by "&" in their
// captions.
TEST_F(GameWindows, AccessKeysPressTheFrameButtonsWhileTheKeyIsHandled) {
  // At once, as a click does: a press left to a timer would come during whatever pause the
  // window plays next, in the middle of that handler (an Exit inside the Stop before it).
  QPointer<GameWindow> window = open(games::kDropFourGame);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(window->GameRunning());
  QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
  EXPECT_FALSE(window->GameRunning());
  QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
  flushDeletes();
  EXPECT_FALSE(window) << "Exit left the window";
  EXPECT_TRUE(menu->isVisible());
}

TEST_F(GameWindows, PlayerLabelsChangeOnlyAtNewGame) {
  for (const WindowRow& row : kWindows) {
    if (row.players == nullptr) continue;
    SCOPED_TRACE(row.name);
    // One player is set before the window opens, so its labels start as "You" and "Computer".
    app::Settings.*row.players = 1;
    GameWindow* window = open(gameNamed(row.name));
    ASSERT_NE(window, nullptr);
    auto texts = [&] {
      return QStringList({window->lblPlayer[0]->text(), window->lblPlayer[1]->text()});
    };
    EXPECT_EQ(texts(), QStringList({"You", "Computer"}));
    // A change to the setting while the window is open must not relabel it; only New reads the
    // setting again.
    app::Settings.*row.players = 2;
    EXPECT_EQ(texts(), QStringList({"You", "Computer"}));
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    EXPECT_EQ(texts(), QStringList({"Player 1", "Player 2"}));
    // Two clicks are needed to leave: the first stops the game that New started, and the second
    // leaves the window.
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

// The two-sided options dialogs, each with its fields and its defaults.
struct OptionsRow {
  const char* window;
  const char* name;
  const char* caption;
  std::int16_t SettingsRecord::*players;
  std::int16_t SettingsRecord::*diff;
  std::int16_t SettingsRecord::*first;
  // Whether the dialog has a close button on its title bar: false for Drop Four only.
  bool closeButton;
};

// Checkers has no players field, so its dialog shows no player choice and its string starts with
// "P-".
const OptionsRow kOptions[] = {
    {"frmFour", "optFour", "Drop Four Options", &SettingsRecord::FourPlayers,
     &SettingsRecord::FourDiff, &SettingsRecord::FourFirst, false},
    {"frmFive", "optFive", "Row of Five Options", &SettingsRecord::FivePlayers,
     &SettingsRecord::FiveDiff, &SettingsRecord::FiveFirst, true},
    {"frmRev", "optRev", "Reverse Options", &SettingsRecord::RevPlayers, &SettingsRecord::RevDiff,
     &SettingsRecord::RevFirst, true},
    {"frmWall", "optWall", "Build a Wall Options", &SettingsRecord::WallPlayers,
     &SettingsRecord::WallDiff, &SettingsRecord::WallFirst, true},
    {"frmBeans", "optBeans", "Jelly Beans Options", &SettingsRecord::BeansPlayers,
     &SettingsRecord::BeansDiff, &SettingsRecord::BeansFirst, true},
    {"frmAwari", "optAwari", "Awari Options", &SettingsRecord::AwariPlayers,
     &SettingsRecord::AwariDiff, &SettingsRecord::AwariFirst, true},
    {"frmCheck", "optCheck", "Checkers Options", nullptr, &SettingsRecord::CheckDiff,
     &SettingsRecord::CheckFirst, true},
};

// Which radio buttons show as selected, as one string: "P1 D4 F0"; "-" for none.
QString shown(app::TwoSidedOptions& d) {
  // Gives the index of the first checked button plus base, skipping null entries. For example,
  // optDiff[1] checked gives "D2" with base 1, and optFirst[1] gives "F1" with base 0.
  auto checked = [](auto& buttons, int base) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] && buttons[i]->isChecked()) return QString::number(int(i) + base);
    }
    return QStringLiteral("-");
  };
  return QStringLiteral("P%1 D%2 F%3")
      .arg(checked(d.optPlayer, 1), checked(d.optDiff, 1), checked(d.optFirst, 0));
}

TEST_F(GameWindows, OptionsDialogsWriteAtOnceAndRememberOnePlayerChoices) {
  // A default-built record gives the values the fixture's fresh settings are expected to hold at
  // first start.
  const SettingsRecord defaults;
  for (const OptionsRow& row : kOptions) {
    SCOPED_TRACE(row.name);
    GameWindow* window = open(gameNamed(row.window));
    ASSERT_NE(window, nullptr);
    auto* dialog = qobject_cast<app::TwoSidedOptions*>(window->optionsDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible()) << "loaded unseen";
    EXPECT_EQ(dialog->windowTitle(), row.caption);
    EXPECT_EQ(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint), row.closeButton);

    // A first start shows the defaults; two players show no difficulty or first player.
    const bool two = row.players && defaults.*row.players == 2;
    const QString players = row.players ? QString::number(defaults.*row.players) : "-";
    EXPECT_EQ(shown(*dialog), two ? QStringLiteral("P2 D- F-")
                                  : QStringLiteral("P%1 D%2 F%3")
                                        .arg(players)
                                        .arg(defaults.*row.diff)
                                        .arg(defaults.*row.first));

    if (row.players) {
      // Each click writes to app::Settings at once, with no OK needed.
      QTest::mouseClick(dialog->optPlayer[0], Qt::LeftButton);
      EXPECT_EQ(app::Settings.*row.players, 1);
      QTest::mouseClick(dialog->optDiff[1], Qt::LeftButton);
      QTest::mouseClick(dialog->optFirst[1], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P1 D2 F1");
      // Picking two players clears and disables the difficulty and first-player choices, but their
      // stored values stay 2 and 1.
      QTest::mouseClick(dialog->optPlayer[1], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P2 D- F-");
      EXPECT_FALSE(dialog->optDiff[0]->isEnabled());
      EXPECT_FALSE(dialog->optFirst[0]->isEnabled());
      EXPECT_EQ(app::Settings.*row.diff, 2) << "kept while two play";
      EXPECT_EQ(app::Settings.*row.first, 1);
      QTest::mouseClick(dialog->optPlayer[0], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P1 D2 F1") << "one player brings the choices back";
      // optDiff[3] being enabled shows that the dialog has at least four difficulty choices and
      // that they are usable again.
      EXPECT_TRUE(dialog->optDiff[3]->isEnabled());
    } else {
      QTest::mouseClick(dialog->optDiff[1], Qt::LeftButton);
      QTest::mouseClick(dialog->optFirst[0], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P- D2 F0");
    }
    // Both branches clicked optDiff[1], and the stored value is the index plus one, giving 2.
    EXPECT_EQ(app::Settings.*row.diff, 2);

    // Options shows it modally; OK hides it and keeps it.
    QPointer<app::TwoSidedOptions> seen;
    // The click on Options below does not return until the modal dialog closes. A zero-delay timer
    // runs this lambda inside that modal loop, picks difficulty 3 and presses OK.
    QTimer::singleShot(0, [&] {
      seen = qobject_cast<app::TwoSidedOptions*>(window->optionsDialog());
      if (seen) {
        EXPECT_TRUE(seen->isVisible());
        QTest::mouseClick(seen->optDiff[2], Qt::LeftButton);
        QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
      }
    });
    QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
    // seen being set proves the lambda ran and found a dialog; otherwise the click would have
    // returned without one.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen.data(), dialog) << "OK keeps the same dialog";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(app::Settings.*row.diff, 3);

    // Closed by its title bar: the choices stay and the dialog loads afresh next time.
    dialog->setProperty("closed", true);
    dialog->close();
    flushDeletes();
    // Closing by the title bar deletes the dialog once deferred deletes run, after which the
    // window holds no dialog.
    EXPECT_EQ(window->optionsDialog(), nullptr);
    QTimer::singleShot(0, [&] {
      seen = qobject_cast<app::TwoSidedOptions*>(window->optionsDialog());
      if (seen) {
        // mid(3) drops the three-character "P1 " or "P- " prefix. Difficulty 3 was kept, and first
        // player is still what was picked earlier: 1 for two-sided games, 0 for Checkers.
        EXPECT_EQ(shown(*seen).mid(3), row.players ? "D3 F1" : "D3 F0");
        QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
      }
    });
    QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->property("closed").isValid()) << "a new dialog";

    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
  }

  // The changed fields reach the settings file when the program ends.
  menu->ExitProgram();
  QFile file(dir.filePath("trova5.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto saved = app::ParseSettings(file.readAll());
  ASSERT_TRUE(saved);
  for (const OptionsRow& row : kOptions) {
    // Every game's difficulty was left at 3, and each game with a player choice was left at one
    // player.
    EXPECT_EQ((*saved).*row.diff, 3) << row.name;
    if (row.players) {
      EXPECT_EQ((*saved).*row.players, 1) << row.name;
    }
  }
}

}  // namespace
