// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app_path.h"
#include "app/menu_window.h"
#include "app/options_dialog.h"
#include "app/settings.h"
#include "games/register_games.h"
#include "support/fake_platform.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/twips.h"

namespace {

using app::GameWindow;
using app::SettingsRecord;

struct WindowRow {
  int index;  // menu button
  const char* name;
  const char* caption;
  int widthTw;  // 0: as wide as the screen
  int heightTw;
  int helpContext;
  const char* options;  // the options dialog's name, or null
  bool newGame;
  std::int16_t SettingsRecord::*players;  // player labels follow this field, or null
};

const WindowRow kWindows[] = {
    {1, "frmConc", "Concentration", 0, 5760, 1, nullptr, true, nullptr},
    {2, "frmSimon", "Simon Says", 8190, 5910, 2, "optSimon", true, nullptr},
    {3, "frmCode", "Codebreaker", 8580, 5505, 3, nullptr, true, nullptr},
    {4, "frmWall", "Build a Wall", 7020, 4755, 4, "optWall", true, nullptr},
    {5, "frmBeans", "Jelly Beans", 6135, 4815, 5, "optBeans", true, nullptr},
    {6, "frmAwari", "Awari", 7755, 6465, 6, "optAwari", true, &SettingsRecord::AwariPlayers},
    {7, "frmFour", "Drop Four", 8235, 5190, 7, "optFour", true, &SettingsRecord::FourPlayers},
    {8, "frmFive", "Row of Five", 7950, 5190, 8, "optFive", true, &SettingsRecord::FivePlayers},
    {9, "frmRev", "Reverse", 7950, 5190, 9, "optRev", true, &SettingsRecord::RevPlayers},
    {10, "frmCheck", "Checkers", 8655, 5145, 10, "optCheck", true, nullptr},
    {11, "frmSPuz", "Slider Puzzle", 8760, 5745, 11, nullptr, false, nullptr},
    {12, "frmTwist", "Twister Puzzle", 9480, 6495, 12, nullptr, false, nullptr},
    {13, "frmstar", "Star Puzzle", 8595, 6300, 13, nullptr, false, nullptr},
    {14, "frmPeg", "Peg Puzzle", 9585, 6735, 14, nullptr, false, nullptr},
    {0, "frmAcey", "Acey Deucey", 6960, 6360, 16, nullptr, true, nullptr},
};

class GameWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    games::RegisterGames();
    menu = std::make_unique<app::frmMenu>();
    menu->Load(dir.path());
  }
  void TearDown() override {
    menu.reset();
    for (int i = 0; i < app::kGameCount; ++i) app::RegisterGame(i, {});
    app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
    app::Settings = SettingsRecord{};
  }
  GameWindow* open(int index) {
    menu->OpenGame(index);
    return qobject_cast<GameWindow*>(menu->currentGame());
  }
  static void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir dir;
  testing_support::FakePlatform fake;
  std::unique_ptr<app::frmMenu> menu;
};

TEST_F(GameWindows, EachOpensFromTheMenuAtItsSizeWithItsHelpAndReturns) {
  for (const WindowRow& row : kWindows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(menu->cmdChoice[std::size_t(row.index)]->isEnabled());
    QTest::mouseClick(menu->cmdChoice[std::size_t(row.index)], Qt::LeftButton);
    QPointer<GameWindow> window = qobject_cast<GameWindow*>(menu->currentGame());
    ASSERT_TRUE(window);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), row.name);
    EXPECT_EQ(window->windowTitle(), row.caption);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    if (row.widthTw == 0) {
      EXPECT_EQ(window->width(), window->screen()->geometry().width());
      EXPECT_EQ(window->x(), 0);
      EXPECT_EQ(window->height(), ui::px(row.heightTw));
    } else {
      EXPECT_EQ(window->size(), ui::sizeTw(row.widthTw, row.heightTw));
    }
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
    EXPECT_EQ(window->optionsDialog() ? window->optionsDialog()->objectName() : QString(),
              row.options ? QString(row.options) : QString());

    fake.log.clear();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F1);
    QTest::mouseClick(window->cmdHelp, Qt::LeftButton);
    const QString help = QStringLiteral("help %1").arg(row.helpContext);
    EXPECT_EQ(fake.log, QStringList({help, help}));

    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(window) << "the window is gone once left";
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->currentGame(), nullptr);
  }
}

TEST_F(GameWindows, NewGameTurnsExitIntoStopAndStopTurnsItBack) {
  for (const WindowRow& row : kWindows) {
    if (!row.newGame) continue;
    SCOPED_TRACE(row.name);
    GameWindow* window = open(row.index);
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    EXPECT_TRUE(window->GameRunning());
    EXPECT_FALSE(window->cmdNew->isEnabled());
    if (window->cmdOptions) {
      EXPECT_FALSE(window->cmdOptions->isEnabled());
    }
    EXPECT_EQ(window->cmdExit->text(), "&Stop");

    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(window->GameRunning());
    EXPECT_TRUE(window->cmdNew->isEnabled());
    if (window->cmdOptions) {
      EXPECT_TRUE(window->cmdOptions->isEnabled());
    }
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
    EXPECT_EQ(menu->currentGame(), window) << "Stop does not leave the window";

    // Leave, come back: a fresh window with the flag clear.
    QPointer<GameWindow> old = window;
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(old);
    GameWindow* again = open(row.index);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->GameRunning());
    EXPECT_TRUE(again->cmdNew->isEnabled());
    QTest::mouseClick(again->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

TEST_F(GameWindows, AccessKeysPressTheFrameButtons) {
  GameWindow* window = open(7);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
  QTRY_VERIFY(window->GameRunning());
  QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
  QTRY_VERIFY(!window->GameRunning());
}

TEST_F(GameWindows, PlayerLabelsChangeOnlyAtNewGame) {
  for (const WindowRow& row : kWindows) {
    if (row.players == nullptr) continue;
    SCOPED_TRACE(row.name);
    app::Settings.*row.players = 1;
    GameWindow* window = open(row.index);
    ASSERT_NE(window, nullptr);
    auto texts = [&] {
      return QStringList({window->lblPlayer[0]->text(), window->lblPlayer[1]->text()});
    };
    EXPECT_EQ(texts(), QStringList({"You", "Computer"}));
    app::Settings.*row.players = 2;
    EXPECT_EQ(texts(), QStringList({"You", "Computer"}));
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    EXPECT_EQ(texts(), QStringList({"Player 1", "Player 2"}));
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

// The two-sided options dialogs, each with its fields and its defaults.
struct OptionsRow {
  int index;
  const char* name;
  const char* caption;
  std::int16_t SettingsRecord::*players;
  std::int16_t SettingsRecord::*diff;
  std::int16_t SettingsRecord::*first;
  bool closeButton;
};

const OptionsRow kOptions[] = {
    {7, "optFour", "Drop Four Options", &SettingsRecord::FourPlayers, &SettingsRecord::FourDiff,
     &SettingsRecord::FourFirst, false},
    {8, "optFive", "Row of Five Options", &SettingsRecord::FivePlayers, &SettingsRecord::FiveDiff,
     &SettingsRecord::FiveFirst, true},
    {9, "optRev", "Reverse Options", &SettingsRecord::RevPlayers, &SettingsRecord::RevDiff,
     &SettingsRecord::RevFirst, true},
    {4, "optWall", "Build a Wall Options", &SettingsRecord::WallPlayers, &SettingsRecord::WallDiff,
     &SettingsRecord::WallFirst, true},
    {5, "optBeans", "Jelly Beans Options", &SettingsRecord::BeansPlayers,
     &SettingsRecord::BeansDiff, &SettingsRecord::BeansFirst, true},
    {6, "optAwari", "Awari Options", &SettingsRecord::AwariPlayers, &SettingsRecord::AwariDiff,
     &SettingsRecord::AwariFirst, true},
    {10, "optCheck", "Checkers Options", nullptr, &SettingsRecord::CheckDiff,
     &SettingsRecord::CheckFirst, true},
};

// Which radio buttons show as selected, as one string: "P1 D4 F0"; "-" for none.
QString shown(app::TwoSidedOptions& d) {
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
  const SettingsRecord defaults;
  for (const OptionsRow& row : kOptions) {
    SCOPED_TRACE(row.name);
    GameWindow* window = open(row.index);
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
      QTest::mouseClick(dialog->optPlayer[0], Qt::LeftButton);
      EXPECT_EQ(app::Settings.*row.players, 1);
      QTest::mouseClick(dialog->optDiff[1], Qt::LeftButton);
      QTest::mouseClick(dialog->optFirst[1], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P1 D2 F1");
      QTest::mouseClick(dialog->optPlayer[1], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P2 D- F-");
      EXPECT_FALSE(dialog->optDiff[0]->isEnabled());
      EXPECT_FALSE(dialog->optFirst[0]->isEnabled());
      EXPECT_EQ(app::Settings.*row.diff, 2) << "kept while two play";
      EXPECT_EQ(app::Settings.*row.first, 1);
      QTest::mouseClick(dialog->optPlayer[0], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P1 D2 F1") << "one player brings the choices back";
      EXPECT_TRUE(dialog->optDiff[3]->isEnabled());
    } else {
      QTest::mouseClick(dialog->optDiff[1], Qt::LeftButton);
      QTest::mouseClick(dialog->optFirst[0], Qt::LeftButton);
      EXPECT_EQ(shown(*dialog), "P- D2 F0");
    }
    EXPECT_EQ(app::Settings.*row.diff, 2);

    // Options shows it modally; OK hides it and keeps it.
    QPointer<app::TwoSidedOptions> seen;
    QTimer::singleShot(0, [&] {
      seen = qobject_cast<app::TwoSidedOptions*>(window->optionsDialog());
      if (seen) {
        EXPECT_TRUE(seen->isVisible());
        QTest::mouseClick(seen->optDiff[2], Qt::LeftButton);
        QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
      }
    });
    QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen.data(), dialog) << "OK keeps the same dialog";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(app::Settings.*row.diff, 3);

    // Closed by its title bar: the choices stay and the dialog loads afresh next time.
    dialog->setProperty("closed", true);
    dialog->close();
    flushDeletes();
    EXPECT_EQ(window->optionsDialog(), nullptr);
    QTimer::singleShot(0, [&] {
      seen = qobject_cast<app::TwoSidedOptions*>(window->optionsDialog());
      if (seen) {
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
    EXPECT_EQ((*saved).*row.diff, 3) << row.name;
    if (row.players) {
      EXPECT_EQ((*saved).*row.players, 1) << row.name;
    }
  }
}

}  // namespace
