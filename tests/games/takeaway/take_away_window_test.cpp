// SPDX-License-Identifier: GPL-3.0-or-later
// Jelly Beans and Build a Wall as a player meets them: buttons and keys, messages, sounds,
// the computer's turn, the flight of a bean and the drawing rebuilt after the window was
// covered.
#include "games/takeaway/take_away_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "app/settings.h"
#include "games/takeaway/bean_jar.h"
#include "games/takeaway/build_a_wall_window.h"
#include "games/takeaway/jelly_beans_window.h"
#include "games/takeaway/wall_area.h"
#include "support/game_window_fixture.h"
#include "ui/controls/label.h"
#include "ui/controls/svg_picture.h"

namespace {

const app::GameEntry* const kBeansButton = &games::kJellyBeansGame;
const app::GameEntry* const kWallButton = &games::kBuildAWallGame;

using games::frmBeans;
using games::frmWall;
using testing_support::ScriptedRandom;

// A draw that Int(draw × n) turns into `value` of 0..n-1.
double drawFor(int value, int n) {
  return (value + 0.5) / n;
}

// The draws of a Jelly Beans game: the jar, MaxTake, then the colours 9, 10, .. 14, 9, ..
// from slot 1 up.
void scriptJar(ScriptedRandom& random, int beans, int maxTake) {
  random.push(drawFor(beans - 15, 21));
  random.push(drawFor(maxTake - 3, 4));
  for (int slot = 1; slot <= beans; ++slot) random.push(drawFor((slot - 1) % 6, 6));
}

// The draws of a Build a Wall game: block colour 9 + colour, the picture, the blocks to add,
// MaxTake, then a building order of 2, 3, .., 40, 1 (every swap draws 0).
void scriptWall(ScriptedRandom& random, int toAdd, int maxTake, int colour = 0, int picture = 0) {
  random.push(drawFor(colour, 6));
  random.push(drawFor(picture, 8));
  random.push(drawFor(toAdd - 15, 26));
  random.push(drawFor(maxTake - 3, 5));
  for (int k = 40; k >= 2; --k) random.push(0.0);
}

class TakeAwayWindows : public testing_support::GameWindowTest {
 protected:
  template <class Window>
  Window* open(const app::GameEntry& game) {
    auto* window = GameWindowTest::open<Window>(game);
    if (window) window->useRandom(random);
    return window;
  }
  // A new game with the draws scripted; `later` are the draws of the computer's moves.
  frmBeans* newBeans(int players, int beans, int maxTake, int first = 0,
                     const std::vector<double>& later = {}) {
    app::Settings.BeansPlayers = std::int16_t(players);
    app::Settings.BeansDiff = 4;
    app::Settings.BeansFirst = std::int16_t(first);
    auto* window = open<frmBeans>(games::kJellyBeansGame);
    scriptJar(random, beans, maxTake);
    for (double draw : later) random.push(draw);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    return window;
  }
  frmWall* newWall(int players, int toAdd, int maxTake, int first = 0,
                   const std::vector<double>& later = {}) {
    app::Settings.WallPlayers = std::int16_t(players);
    app::Settings.WallDiff = 4;
    app::Settings.WallFirst = std::int16_t(first);
    auto* window = open<frmWall>(games::kBuildAWallGame);
    scriptWall(random, toAdd, maxTake);
    for (double draw : later) random.push(draw);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    return window;
  }
  static void pick(games::TakeAwayWindow* window, int k) {
    QTest::mouseClick(window->cmdPick[std::size_t(k - 1)], Qt::LeftButton);
  }
  static QString message(app::GameWindow* window) { return window->lblMessage->text(); }
};

// The log of a bean's flight from row r: its sound, a pause per cell, the sound cut off.
QStringList flight(int row) {
  QStringList log{"sound laser2.wav"};
  for (int i = 0; i < 10 - row; ++i) log << "wait 0.1";
  log << "stop";
  return log;
}

TEST_F(TakeAwayWindows, JellyBeansAgainstTheComputerFromFirstBeanToLastWithItsMessagesAndSounds) {
  frmBeans* window = newBeans(1, 15, 3);
  EXPECT_EQ(message(window), "\rYour Turn");
  EXPECT_TRUE(fake.log.isEmpty());

  // You take 1 of 15; the computer answers 1, leaving 13, with its buttons disabled.
  QStringList seen;
  fake.onWait = [&](double seconds) {
    if (seconds == 1.0)
      seen << message(window)
           << (window->findChild<QGroupBox*>("fraBeans")->isEnabled() ? "enabled" : "disabled");
  };
  random.push(0.9);
  pick(window, 1);
  EXPECT_EQ(seen, QStringList({"\rComputer's Turn\rRemoving 1", "disabled"}));
  EXPECT_EQ(fake.log, flight(2) + QStringList{"wait 1"} + flight(2));
  EXPECT_EQ(window->game().BeansLeft, 13);
  EXPECT_EQ(message(window), "\rYour Turn");
  EXPECT_TRUE(window->findChild<QGroupBox*>("fraBeans")->isEnabled());

  // 13 → 10 → 9 → 6 → 5 → 2 → 1: the computer always leaves 4 × j + 1.
  for (int computerLeaves : {9, 5, 1}) {
    random.push(0.9);
    pick(window, 3);
    EXPECT_EQ(window->game().BeansLeft, computerLeaves);
  }

  // Three beans of one: refused, with nothing else changed.
  fake.log.clear();
  pick(window, 3);
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  EXPECT_EQ(window->game().BeansLeft, 1);
  EXPECT_EQ(message(window), "\rYour Turn");

  // Taking the last bean loses.
  fake.log.clear();
  pick(window, 1);
  EXPECT_EQ(message(window), "\rGame Over\rComputer Wins!");
  EXPECT_EQ(fake.log, flight(0) + QStringList{"sound tada.wav wait"});
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(TakeAwayWindows, EachGameEndsWithTheWinnersTextAndTada) {
  struct Case {
    const char* what;
    const app::GameEntry* game;
    int players, first;
    std::vector<int> yourMoves;    // the buttons clicked, in order
    std::vector<double> computer;  // the computer's draws, in order
    const char* lastTurn;          // the message before the last move
    const char* end;
  };
  const Case cases[] = {
      // 15 beans, MaxTake 3: you leave 13, 9, 5, 1 and the computer takes the last bean.
      {"beans, you win",
       kBeansButton,
       1,
       0,
       {2, 3, 3, 3},
       {0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0},
       "\rYour Turn",
       "\rGame Over\rYou Win!"},
      {"beans, player 1 takes the last",
       kBeansButton,
       2,
       1,
       {3, 3, 3, 3, 3},
       {},
       "\rPlayer 1's Turn",
       "\rGame Over\rPlayer 2 Wins!"},
      {"beans, player 2 takes the last",
       kBeansButton,
       2,
       0,
       {3, 3, 3, 3, 2, 1},
       {},
       "\rPlayer 2's Turn",
       "\rGame Over\rPlayer 1 Wins!"},
      // 15 blocks, MaxTake 3: the computer leaves 12, 8, 4 and lays the last block.
      {"wall, computer wins",
       kWallButton,
       1,
       1,
       {1, 1, 1},
       {0.9, 0.9, 0.9, 0.9},
       "\rYour Turn",
       "Game Over\rComputer Wins!"},
      {"wall, player 2 completes it",
       kWallButton,
       2,
       0,
       {3, 3, 3, 3, 2, 1},
       {},
       "\rPlayer 2's Turn",
       "Game Over\rPlayer 2 Wins!"},
      {"wall, you complete it",
       kWallButton,
       1,
       0,
       {3, 3, 3, 3},
       {0.9, 0.0, 0.9, 0.0, 0.9, 0.0},
       "\rYour Turn",
       "Game Over\rYou Win!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    games::TakeAwayWindow* window =
        c.game == kBeansButton
            ? static_cast<games::TakeAwayWindow*>(newBeans(c.players, 15, 3, c.first, c.computer))
            : newWall(c.players, 15, 3, c.first, c.computer);
    ASSERT_NE(window, nullptr);
    QString before;
    for (int k : c.yourMoves) {
      before = message(window);
      fake.log.clear();
      pick(window, k);
    }
    EXPECT_EQ(before, c.lastTurn);
    EXPECT_EQ(message(window), c.end);
    EXPECT_EQ(fake.log.last(), "sound tada.wav wait");
    EXPECT_EQ(fake.log.count("sound tada.wav wait"), 1);
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(random.left(), 0u);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

TEST_F(TakeAwayWindows, StopLeavesTheGameAsItIsPlaysNothingAndTheButtonsDoNothingAfterwards) {
  for (const app::GameEntry* game : {kBeansButton, kWallButton}) {
    SCOPED_TRACE(game->caption);
    const bool beans = game == kBeansButton;
    games::TakeAwayWindow* window =
        beans ? static_cast<games::TakeAwayWindow*>(newBeans(2, 20, 5)) : newWall(2, 20, 5);
    pick(window, 4);
    auto left = [&] {
      return beans ? static_cast<frmBeans*>(window)->game().BeansLeft
                   : static_cast<frmWall*>(window)->game().blocksLeft();
    };
    EXPECT_EQ(left(), 16);

    fake.log.clear();
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_EQ(message(window), "\rGame Over\r");
    EXPECT_TRUE(fake.log.isEmpty());
    EXPECT_TRUE(window->cmdPick[4]->isVisible()) << "the buttons stay as they were";
    pick(window, 2);
    QTest::keyClick(window, Qt::Key_2);
    EXPECT_EQ(left(), 16);
    EXPECT_TRUE(fake.log.isEmpty());
    EXPECT_EQ(message(window), "\rGame Over\r");
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

TEST_F(TakeAwayWindows, TheButtonsAndKeysOfferOneUpToMaxTakeAndNothingElse) {
  struct Case {
    const app::GameEntry* game;
    int maxTake;
  };
  const Case cases[] = {{kBeansButton, 3}, {kBeansButton, 4}, {kBeansButton, 6},
                        {kWallButton, 3},  {kWallButton, 5},  {kWallButton, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1, MaxTake %2")
                     .arg(QString::fromUtf8(c.game->caption))
                     .arg(c.maxTake)
                     .toStdString());
    const bool beans = c.game == kBeansButton;
    // A game with seven at most first, so that the next one must hide what it does not offer.
    games::TakeAwayWindow* window =
        beans ? static_cast<games::TakeAwayWindow*>(newBeans(2, 30, 6)) : newWall(2, 30, 7);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    if (beans) {
      scriptJar(random, 30, c.maxTake);
    } else {
      scriptWall(random, 30, c.maxTake);
    }
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    auto left = [&] {
      return beans ? static_cast<frmBeans*>(window)->game().BeansLeft
                   : static_cast<frmWall*>(window)->game().blocksLeft();
    };

    for (std::size_t i = 0; i < window->cmdPick.size(); ++i)
      EXPECT_EQ(window->cmdPick[i]->isVisibleTo(window), int(i) < c.maxTake) << "button " << i + 1;
    fake.log.clear();
    for (Qt::Key ignored : {Qt::Key_0, Qt::Key(Qt::Key_1 + c.maxTake), Qt::Key_A})
      QTest::keyClick(window, ignored);
    EXPECT_EQ(left(), 30);
    EXPECT_TRUE(fake.log.isEmpty());
    QTest::keyClick(window, Qt::Key(Qt::Key_0 + c.maxTake));
    EXPECT_EQ(left(), 30 - c.maxTake);
    EXPECT_EQ(message(window), "\rPlayer 2's Turn");
    QTest::keyClick(window, Qt::Key_1);
    EXPECT_EQ(left(), 29 - c.maxTake);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

TEST_F(TakeAwayWindows, ABeanFliesCellByCellUpAndOutThroughTheNeck) {
  frmBeans* window = newBeans(2, 22, 3);
  games::BeanJar* jar = window->jar;
  const QColor background = window->palette().color(QPalette::Window);
  // Slot 22 is row 4, column 1: two cells up, up-right, up, then out of the window.
  const std::vector<QRect> path = jar->flightPath(22);
  ASSERT_EQ(path.size(), 7u);
  EXPECT_EQ(path[0], QRect(8 + 40 + 3, 312 - 5 * 32 + 3, 36, 28));
  EXPECT_EQ(path[3].topLeft(), path[2].topLeft() + QPoint(40, -32));
  EXPECT_EQ(path[4].topLeft(), path[3].topLeft() + QPoint(0, -32));

  std::vector<QImage> frames;
  fake.onWait = [&](double) { frames.push_back(jar->grab().toImage()); };
  pick(window, 1);
  ASSERT_EQ(frames.size(), path.size() - 1);
  const QColor bean = games::countingColour(9 + 21 % 6);
  for (std::size_t i = 1; i < path.size(); ++i) {
    SCOPED_TRACE(i);
    const QImage& frame = frames[i - 1];
    const QPoint now = path[i].center(), before = path[i - 1].center();
    if (frame.rect().contains(now)) {
      EXPECT_EQ(frame.pixelColor(now), bean);
    }
    EXPECT_EQ(frame.pixelColor(before), background);
  }
  EXPECT_EQ(jar->grab().toImage().pixelColor(path[0].center()), background);
}

TEST_F(TakeAwayWindows, ACoveredWindowRedrawsExactlyWhatIsLeft) {
  // The jar: after 3 of 17 beans, slots 1..14 in their colours and the rest empty.
  frmBeans* beans = newBeans(2, 17, 3);
  pick(beans, 3);
  const QImage jar = beans->jar->grab().toImage();
  const QColor background = beans->palette().color(QPalette::Window);
  for (int slot = 1; slot <= 17; ++slot) {
    const QRect cell = beans->jar->flightPath(slot).front();
    const QColor expected = slot <= 14 ? games::countingColour(9 + (slot - 1) % 6) : background;
    EXPECT_EQ(jar.pixelColor(cell.center()), expected) << "slot " << slot;
  }
  QTest::mouseClick(beans->cmdExit, Qt::LeftButton);
  QTest::mouseClick(beans->cmdExit, Qt::LeftButton);
  flushDeletes();

  // The wall: 25 blocks built at the start (cells 2..26), 2 more added (27, 28), the picture
  // showing through the rest.
  frmWall* wall = newWall(2, 15, 3);
  pick(wall, 2);
  const QImage shown = wall->picBox->grab().toImage();
  const QImage picture = ui::svgPixmap(":/pictures/wall1.svg", QSize(614, 480), 1.0).toImage();
  for (int k = 1; k <= 40; ++k) {
    const QPoint centre((k - 1) % 8 * 56 + 28, (k - 1) / 8 * 40 + 20);
    const QColor expected =
        k >= 2 && k <= 28 ? games::countingColour(9) : picture.pixelColor(centre);
    EXPECT_EQ(shown.pixelColor(centre), expected) << "cell " << k;
  }
}

TEST_F(TakeAwayWindows, BuildAWallAgainstTheComputerLaysEachBlockWithItsChime) {
  // 16 to add with MaxTake 3 and the computer first: 16 is a multiple of 4, so it adds at
  // random (3 here), each block shown before its chime.
  app::Settings.WallPlayers = 1;
  app::Settings.WallDiff = 4;
  app::Settings.WallFirst = 1;
  auto* window = open<frmWall>(games::kBuildAWallGame);
  scriptWall(random, 16, 3, 2, 5);
  random.push(0.9);
  random.push(0.99);
  QStringList seen;
  fake.onWait = [&](double) { seen << message(window); };
  fake.onSound = [&](const QString& sound) {
    seen << sound + ", " + window->picBox->accessibleDescription();
  };
  QTest::mouseClick(window->cmdNew, Qt::LeftButton);
  EXPECT_EQ(seen, QStringList({"Computer's Turn\rAdding 3",
                               "sound chimes.wav wait, 25 of 40 blocks built",
                               "sound chimes.wav wait, 26 of 40 blocks built",
                               "sound chimes.wav wait, 27 of 40 blocks built"}));
  EXPECT_EQ(message(window), "\rYour Turn");
  EXPECT_EQ(window->picBox->picture(), 5);
  EXPECT_EQ(window->game().BlockColor, 11);

  // You leave 12, 8 and 4, from which the computer adds at random: 1, 1, then 3.
  fake.onSound = nullptr;
  fake.onWait = nullptr;
  for (double draw : {0.9, 0.0, 0.9, 0.0, 0.9, 0.99}) random.push(draw);
  for (int k : {1, 3, 3}) pick(window, k);
  ASSERT_EQ(window->game().blocksLeft(), 1);
  fake.log.clear();
  pick(window, 3);
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  EXPECT_EQ(window->game().blocksLeft(), 1);
  EXPECT_EQ(message(window), "\rYour Turn");
  pick(window, 1);
  EXPECT_EQ(message(window), "Game Over\rYou Win!");
  EXPECT_EQ(fake.log.mid(1), QStringList({"sound chimes.wav wait", "sound tada.wav wait"}));
  EXPECT_EQ(random.left(), 0u);
}

}  // namespace

namespace {

TEST_F(TakeAwayWindows, OnlyKeysThatTypeTheirDigitCountAndTheButtonsAreLightGrey) {
  frmBeans* window = newBeans(2, 30, 6);
  // A keypad key with Num Lock off types nothing, whatever key code it reports.
  for (const QString& typed : {QString(), QStringLiteral("\x1b")}) {
    QKeyEvent cursorKey(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, typed);
    QCoreApplication::sendEvent(window, &cursorKey);
  }
  QTest::keyClick(window, Qt::Key_End, Qt::KeypadModifier);
  EXPECT_EQ(window->game().BeansLeft, 30);
  EXPECT_TRUE(fake.log.isEmpty());
  // With Num Lock on it types its digit, as the row of digits does.
  QKeyEvent keypadTwo(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, QStringLiteral("2"));
  QCoreApplication::sendEvent(window, &keypadTwo);
  EXPECT_EQ(window->game().BeansLeft, 28);
  QTest::keyClick(window, Qt::Key_3);
  EXPECT_EQ(window->game().BeansLeft, 25);

  // The face of a number button, away from its edges and its digit.
  const QImage button = window->cmdPick[0]->grab().toImage();
  EXPECT_EQ(button.pixelColor(4, button.height() - 5), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(TakeAwayWindows, TheJarsWallsAreSolidAndLeaveTheCellsBesideThemClean) {
  frmBeans* window = newBeans(2, 15, 3);
  const QImage jar = window->jar->grab().toImage();
  const QColor background = window->palette().color(QPalette::Window);
  const QColor yellow(0xFF, 0xFF, 0x00);
  // The right wall is 3 pixels on x = 207..209, the bottom on y = 311..313; the cells of the
  // right column and the bottom row end one pixel short of them.
  for (int y : {120, 200, 300}) {
    EXPECT_EQ(jar.pixelColor(206, y), background) << "beside the right wall at y " << y;
    EXPECT_EQ(jar.pixelColor(207, y), yellow);
  }
  for (int x : {60, 120, 180}) {
    EXPECT_EQ(jar.pixelColor(x, 310), background) << "above the bottom at x " << x;
    EXPECT_EQ(jar.pixelColor(x, 311), yellow);
  }
}

TEST_F(TakeAwayWindows, TheArrowsChooseACountAndEnterPlaysItAsItsButtonDoesTheDigitsStill) {
  struct Case {
    const app::GameEntry* game;
    int maxTake;
    QString first, last;  // the names of the first and last counts offered
    int below;            // the count under the cursor after Down from 3
  };
  const Case cases[] = {{kBeansButton, 6, "Remove 1 bean", "Remove 6 beans", 6},
                        {kWallButton, 7, "Add 1 block", "Add 7 blocks", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game->caption);
    const bool beans = c.game == kBeansButton;
    games::TakeAwayWindow* window =
        beans ? static_cast<games::TakeAwayWindow*>(newBeans(2, 30, 6)) : newWall(2, 30, 7);
    auto left = [&] {
      return beans ? static_cast<frmBeans*>(window)->game().BeansLeft
                   : static_cast<frmWall*>(window)->game().blocksLeft();
    };
    // The same game again, by a click on "3".
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    const auto again = [&] {
      if (beans) {
        scriptJar(random, 30, 6);
      } else {
        scriptWall(random, 30, 7);
      }
      QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    };
    again();
    fake.log.clear();
    pick(window, 3);
    const QStringList byClick = fake.log;
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);

    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    again();
    app::BoardCursor* board = window->boardCursor();
    ASSERT_EQ(QApplication::focusWidget(), board);
    ASSERT_EQ(board->cellCount(), c.maxTake);
    EXPECT_EQ(board->cellName(0), c.first);
    EXPECT_EQ(board->cellName(c.maxTake - 1), c.last);
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Right);
    fake.log.clear();
    QTest::keyClick(board, Qt::Key_Return);
    EXPECT_EQ(fake.log, byClick);
    EXPECT_EQ(left(), 27);
    EXPECT_EQ(message(window), "\rPlayer 2's Turn");
    QTest::keyClick(board, Qt::Key_Down);
    EXPECT_EQ(board->current() + 1, c.below);
    QTest::keyClick(board, Qt::Key_2);
    EXPECT_EQ(left(), 25) << "a digit plays its count whatever the cursor is on";
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_EQ(board->cellCount(), 0);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    flushDeletes();
  }
}

}  // namespace
