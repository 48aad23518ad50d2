// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/drop_four_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>

#include "app/random.h"
#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/svg_picture.h"
#include "ui/twips.h"

namespace {

using games::DropFour;
using games::frmFour;
using testing_support::SameDraw;
using testing_support::ScriptedRandom;

// x of the middle of a column, in twips.
int columnMiddle(int column) {
  return 120 + 720 * (column - 1) + 360;
}

// Writes down, besides the log, the message on show whenever the program waits and the top of
// the newest piece whenever a sound plays.
class DropFourWindow : public testing_support::GameWindowTest {
 protected:
  // Opens the window with these options and starts a game; the log starts with New Game.
  frmFour* start(int players, int difficulty = 4, int first = 0, app::Random* draws = nullptr) {
    if (!window) {
      window = open<frmFour>(games::kDropFourGame);
      fake.onWait = [this](double) { messagesAtWaits << message(); };
      fake.onSound = [this](const QString&) {
        if (!window->pieces().empty()) pieceTops.push_back(window->pieces().back()->y());
      };
    }
    if (draws != nullptr) window->useRandom(*draws);
    messagesAtWaits.clear();
    pieceTops.clear();
    newGame(window, players, difficulty, first);
    return window;
  }
  // Clicks the middle of each column written, as "1212".
  void play(const char* columns) {
    for (const char* c = columns; *c != '\0'; ++c)
      window->MouseDownTw(columnMiddle(*c - '0'), 3000);
  }
  static QStringList falls(int rows) {
    QStringList steps;
    for (int i = 0; i < rows; ++i) steps << QStringLiteral("sound pboing1.wav wait");
    return steps;
  }

  QPointer<frmFour> window;
  QStringList messagesAtWaits;
  std::vector<int> pieceTops;
};

TEST_F(DropFourWindow, ClicksChooseTheColumnBetweenTheGridLinesAndAboveTheGrid) {
  struct Case {
    int x, y;
    int column;  // 0: ignored
  };
  const Case cases[] = {
      {120, 3000, 0},  {121, 3000, 1},  {840, 3000, 1},  {841, 3000, 2}, {5160, 3000, 7},
      {5161, 3000, 0}, {3000, 5040, 4}, {3000, 5041, 0}, {3000, 100, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y);
    start(2);
    window->MouseDownTw(c.x, c.y);
    ASSERT_EQ(window->game().PieceCount, c.column == 0 ? 0 : 1);
    if (c.column != 0) {
      EXPECT_EQ(window->game().at(c.column, 6), 1);
    } else {
      EXPECT_TRUE(fake.log.isEmpty());
    }
  }

  // The mouse itself, in pixels: the middle of column 3, and a click on a piece chooses
  // nothing.
  start(2);
  QTest::mousePress(window, Qt::RightButton, {}, ui::pointTw(columnMiddle(3), 300));
  EXPECT_EQ(window->game().at(3, 6), 1);
  QTest::mousePress(window->pieces().front(), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(window->game().PieceCount, 1);

  // No game running: nothing.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  fake.log.clear();
  window->MouseDownTw(columnMiddle(3), 3000);
  EXPECT_EQ(window->game().PieceCount, 1);
  EXPECT_TRUE(fake.log.isEmpty());
}

TEST_F(DropFourWindow, AFullColumnIsRefusedAndTheSameSideChoosesAgain) {
  start(2);
  play("111111");
  fake.log.clear();
  play("1");
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  EXPECT_EQ(window->game().PieceCount, 6);
  EXPECT_EQ(window->game().Turn, 1);
  EXPECT_EQ(window->lblMessage->text(), "Player 1's Turn\rClick Column");
  play("2");
  EXPECT_EQ(window->game().at(2, 6), 1) << "Player 1 moved";
  EXPECT_EQ(window->lblMessage->text(), "Player 2's Turn\rClick Column");
}

TEST_F(DropFourWindow, AMoveFallsRowByRowAndTheComputerAnswersAfterItsMessage) {
  // At "Difficult" a lone piece leaves the computer its fallback: the right of it (draw 0.0)
  // or above it; then the chance draw.
  ScriptedRandom random{0.0, 0.5};
  start(1, 4, 0, &random);
  EXPECT_EQ(window->lblMessage->text(), "Your Turn\rClick Column");
  play("1");

  QStringList expected{"wait 1"};
  expected << falls(6) << "wait 0.5" << falls(6);
  EXPECT_EQ(fake.log, expected);
  EXPECT_EQ(messagesAtWaits, QStringList({"Your Turn\rClick Column", "Computer's\rTurn"}));
  // Each step one row (48 pixels) down, from above the grid to the bottom row.
  const std::vector<int> tops{55, 103, 151, 199, 247, 295};
  EXPECT_EQ(std::vector<int>(pieceTops.begin(), pieceTops.begin() + 6), tops);
  EXPECT_EQ(std::vector<int>(pieceTops.begin() + 6, pieceTops.end()), tops);

  EXPECT_EQ(window->game().at(1, 6), 1);
  EXPECT_EQ(window->game().at(2, 6), 2);
  ASSERT_EQ(window->pieces().size(), 2u);
  EXPECT_EQ(window->pieces()[1]->geometry(), ui::rectTw(840 + 112, 4320 + 112, 495, 495));
  EXPECT_EQ(window->lblMessage->text(), "Your Turn\rClick Column");
  EXPECT_EQ(window->game().Turn, 1);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(DropFourWindow, TheComputerBeginsAnywhereButPlayerOneAlwaysBeginsAPairGame) {
  ScriptedRandom random{0.5};  // column Int(0.5 × 7) + 1 = 4
  start(1, 1, 1, &random);
  EXPECT_EQ(fake.log, QStringList{"wait 0.5"} + falls(6));
  EXPECT_EQ(messagesAtWaits, QStringList{"Computer's\rTurn"});
  EXPECT_EQ(window->game().at(4, 6), 2);
  EXPECT_EQ(window->game().Turn, 1);
  EXPECT_EQ(window->lblMessage->text(), "Your Turn\rClick Column");
  EXPECT_EQ(window->lblPlayer[0]->text(), "You");
  EXPECT_EQ(window->lblPlayer[1]->text(), "Computer");

  start(2, 1, 1);
  EXPECT_EQ(window->game().PieceCount, 0);
  EXPECT_TRUE(window->pieces().empty()) << "New Game clears the grid";
  EXPECT_EQ(window->lblMessage->text(), "Player 1's Turn\rClick Column");
  EXPECT_EQ(window->lblPlayer[0]->text(), "Player 1");
  EXPECT_EQ(window->lblPlayer[1]->text(), "Player 2");
}

TEST_F(DropFourWindow, EveryEndShowsItsTextThenTheFanfareAndTheLineOverTheFour) {
  SameDraw column7(0.99);  // "Easiest" with 0.99 always drops into column 7
  struct Case {
    const char* name;
    int players, difficulty;
    const char* columns;
    const char* text;
    QPoint from, to;  // the winning line; (0, 0) none
  };
  const Case cases[] = {
      {"Player 1 down column 1",
       2,
       4,
       "1212121",
       "Game Over\rPlayer 1 Wins!",
       {480, 2160},
       {480, 5040}},
      {"Player 2 along row 6",
       2,
       4,
       "12131475",
       "Game Over\rPlayer 2 Wins!",
       {3720, 4680},
       {840, 4680}},
      {"you", 1, 1, "1111", "Game Over\rYou Win!", {480, 2160}, {480, 5040}},
      {"the computer", 1, 1, "1212", "Game Over\rComputer Wins!", {4800, 2160}, {4800, 5040}},
      {"a full grid",
       2,
       4,
       "746336637473574166457736351524215222121451",
       "Game Over\rNo Winner!",
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.players, c.difficulty, 0, &column7);
    play(c.columns);
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
    EXPECT_EQ(window->lblMessage->text(), c.text);
    ASSERT_FALSE(fake.log.isEmpty());
    EXPECT_EQ(fake.log.back(), "sound tada.wav wait");
    EXPECT_EQ(fake.log.count("sound tada.wav wait"), 1);
    if (c.from.isNull()) {
      EXPECT_FALSE(window->linWin->isVisible());
    } else {
      EXPECT_TRUE(window->linWin->isVisible());
      EXPECT_EQ(window->linWin->fromTw(), c.from);
      EXPECT_EQ(window->linWin->toTw(), c.to);
    }
    // The board stays on show and takes no more moves.
    const int pieces = window->game().PieceCount;
    play("3");
    EXPECT_EQ(window->game().PieceCount, pieces);
    EXPECT_EQ(int(window->pieces().size()), pieces);
  }
}

TEST_F(DropFourWindow, ARowOfFiveMarksTheFirstFourCounted) {
  start(2);
  // Player 1 in columns 1, 2, 4 and 5 of row 6, Player 2 answering in columns 7 and 6; then
  // Player 1 fills the gap.
  play("172747563");
  ASSERT_EQ(window->lblMessage->text(), "Game Over\rPlayer 1 Wins!");
  // The two on the left, the new piece and the one to its right: columns 1 to 4.
  EXPECT_EQ(window->linWin->fromTw(), QPoint(3000, 4680));
  EXPECT_EQ(window->linWin->toTw(), QPoint(120, 4680));
}

TEST_F(DropFourWindow, TheBoardHasTheKeysDuringAGameSoSpaceAndEnterPressNoButton) {
  start(2);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // New Game by its key, as a keyboard player starts one: the button that had the focus is
  // then greyed out, and the focus must not pass on to Help.
  window->cmdNew->setFocus();
  QTest::keyClick(window->cmdNew, Qt::Key_Space);
  ASSERT_TRUE(window->GameRunning());
  EXPECT_EQ(QApplication::focusWidget(), window->boardCursor());
  fake.log.clear();
  // The keys act on the board: one piece drops, in the first column.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
    QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_TRUE(window->GameRunning());
  EXPECT_EQ(window->game().at(1, 6) + window->game().at(1, 5) + window->game().at(1, 4), 1 + 2 + 1);
}

TEST_F(DropFourWindow, TheArrowsChooseAColumnAndEnterDropsThereAsAClickDoes) {
  start(2);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board);
  EXPECT_FALSE(board->cursorShown()) << "no cursor before a key is used";
  struct Step {
    Qt::Key key;
    int column;  // under the cursor after the key
  };
  const Step steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_End, 7},
                        {Qt::Key_Right, 1},  // round from the last column to the first
                        {Qt::Key_Left, 7},  {Qt::Key_Home, 1},  {Qt::Key_Up, 1}};
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    EXPECT_EQ(board->current() + 1, step.column) << QTest::toString(step.key);
  }
  EXPECT_TRUE(board->cursorShown());
  for (int i = 0; i < 3; ++i) QTest::keyClick(board, Qt::Key_Right);

  // Enter in column 4 plays exactly what a click there plays.
  fake.log.clear();
  QTest::keyClick(board, Qt::Key_Return);
  const QStringList byKey = fake.log;
  EXPECT_EQ(window->game().at(4, 6), 1);
  EXPECT_EQ(board->cellName(3), "Column 4, orange");
  play("4");
  EXPECT_EQ(board->cellName(3), "Column 4, orange, black-and-white");
  start(2);
  fake.log.clear();
  play("4");
  EXPECT_EQ(fake.log, byKey);

  // A click puts the cursor away until the next key.
  QTest::mouseClick(window->lblMessage, Qt::LeftButton);
  EXPECT_FALSE(board->cursorShown());
  QTest::keyClick(board, Qt::Key_Left);
  EXPECT_TRUE(board->cursorShown());
}

TEST_F(DropFourWindow, StopLeavesTheBoardSilentAndNewGameClearsIt) {
  start(2);
  play("1234");
  fake.log.clear();
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_EQ(window->lblMessage->text(), "\rGame Over\r");
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(window->pieces().size(), 4u);
  for (ui::SvgPicture* piece : window->pieces()) EXPECT_TRUE(piece->isVisible());
  EXPECT_FALSE(window->linWin->isVisible());

  start(2);
  EXPECT_TRUE(window->pieces().empty());
  EXPECT_EQ(window->game().at(1, 6), 0);
}

TEST_F(DropFourWindow, ARepaintShowsTheBoardOfTheGame) {
  start(2);
  play("12131475");  // Player 2 wins along row 6
  const QImage shot = window->grab().toImage();
  const QColor background = window->palette().color(QPalette::Window);
  for (int c = 1; c <= DropFour::kColumns; ++c) {
    for (int r = 1; r <= DropFour::kRows; ++r) {
      SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
      // A point of the ball's face away from the orange ball's seams.
      const QPoint at =
          ui::pointTw(120 + 720 * (c - 1) + 112 + 198, 720 + 720 * (r - 1) + 112 + 346);
      const QColor pixel = shot.pixelColor(at * shot.devicePixelRatio());
      switch (window->game().at(c, r)) {
        case 0:
          EXPECT_EQ(pixel, background);
          break;
        case 1:  // orange
          EXPECT_GT(pixel.red(), 150);
          EXPECT_LT(pixel.blue(), 100);
          break;
        default:  // black and white
          EXPECT_LT(std::abs(pixel.red() - pixel.blue()), 40);
          EXPECT_NE(pixel, background);
          break;
      }
    }
  }
  // The line runs along row 6 from column 5 back to column 2, over the pieces.
  EXPECT_EQ(shot.pixelColor(ui::pointTw(1500, 4680) * shot.devicePixelRatio()), QColor(Qt::blue));
}

}  // namespace
