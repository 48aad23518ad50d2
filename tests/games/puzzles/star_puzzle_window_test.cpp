// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/star_puzzle_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/shape.h"
#include "ui/controls/svg_picture.h"

namespace {

using games::frmstar;

// Fixture that opens the star window from saved settings and records where the pointing hand
// stands each time the window waits.
class StarWindow : public testing_support::GameWindowTest {
 protected:
  void open(int game, bool solve = false) {
    // The settings are written before the window opens, because the window takes its puzzle and
    // its solve tick from them when it sets up.
    app::Settings.StarGame = std::int16_t(game);
    app::Settings.StarSolve = solve ? 1 : 0;
    window = GameWindowTest::open<frmstar>(games::kStarPuzzleGame);
    ASSERT_TRUE(window);
    // Each wait records 0 while the arrow is hidden; while it is shown, it records the hole
    // beneath it, or -1 when the arrow stands above none.
    fake.onWait = [this](double) {
      pointedAtWaits << (window->picArrow->isHidden() ? 0 : pointedHole());
    };
  }
  void control() {
    // Clearing the log after GO or STOP leaves only the sounds and waits of the clicks that
    // follow.
    QTest::mouseClick(window->cmdControl, Qt::LeftButton);
    fake.log.clear();
  }
  // imgPeg is indexed by hole number: the play board uses holes 1 to 13, and the finished board
  // uses 101 to 113.
  void click(int hole) { QTest::mouseClick(window->imgPeg.at(hole), Qt::LeftButton); }
  // The hole the hand stands above, 0 for none.
  int pointedHole() const {
    const QRect arrow = window->picArrow->geometry();
    for (int h = 1; h <= 13; ++h) {
      const QRect hole = window->imgPeg.at(h)->geometry();
      // The arrow must touch the top of the hole, and both centres are halved so that they can
      // differ by one pixel within an even pair; for example, 40 and 41 match, but 41 and 42 do
      // not.
      if (arrow.bottom() + 1 == hole.top() && arrow.center().x() / 2 == hole.center().x() / 2)
        return h;
    }
    return -1;
  }
  // The holes showing a piece, on the play board or the finished one.
  QString shown(int base = 0) const {
    QStringList holes;
    for (int h = 1; h <= 13; ++h)
      if (!window->imgPeg.at(base + h)->resource().isEmpty()) holes << QString::number(h);
    return holes.join(' ');
  }

  // The QPointer becomes null once the window is deleted, which is what the exit test checks.
  QPointer<frmstar> window;
  QList<int> pointedAtWaits;
};

TEST_F(StarWindow, TheStepButtonPlaysTheStoredSolutionToSolvedAndStopSetsItUpAgain) {
  open(3, true);  // "Star": five moves
  EXPECT_EQ(message(), "Pick Puzzle-Click GO");
  EXPECT_TRUE(window->chkSolve->isChecked());
  EXPECT_EQ(shown(), "1 2 3 4 6 7 8 9 10 11 12 13");
  // The finished board, offset by 100, shows the goal of the puzzle beside the start.
  EXPECT_EQ(shown(100), "1 2 5 7 9 12 13");
  control();
  EXPECT_EQ(message(), "Move Which Piece?");
  EXPECT_TRUE(window->pnlSolve->isHidden());
  EXPECT_FALSE(window->cmdNext->isHidden());
  EXPECT_FALSE(window->lblMove->isHidden());
  EXPECT_FALSE(window->fraGames->isEnabled());
  click(11);
  // While stepping, the holes ignore clicks, so not even a sound is logged.
  EXPECT_TRUE(fake.log.isEmpty()) << "the holes take no clicks while stepping";

  // One press plays a whole move: a ding for the pick, half a second of wait, a boing for the
  // jump, and another half second, with the hand first over 11 and then over 5.
  QTest::mouseClick(window->cmdNext, Qt::LeftButton);  // 11 to 5 over 8
  EXPECT_EQ(fake.log,
            QStringList({"sound ding.wav wait", "wait 0.5", "sound boing.wav wait", "wait 0.5"}));
  EXPECT_EQ(pointedAtWaits, QList<int>({11, 5}));
  EXPECT_TRUE(window->picArrow->isHidden());
  EXPECT_EQ(shown(), "1 2 3 4 5 6 7 9 10 12 13");
  EXPECT_EQ(message(), "Move Which Piece?");
  // The four remaining presses finish the five-move solution.
  for (int press = 2; press <= 5; ++press) {
    ASSERT_FALSE(window->cmdNext->isHidden()) << press;
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
  }
  EXPECT_EQ(message(), "Solved! - Click STOP");
  EXPECT_EQ(shown(), "1 2 5 7 9 12 13");
  // Only the last three log entries are checked: the fanfare is logged without a wait, and the
  // window's half-second pause follows it.
  EXPECT_EQ(fake.log.mid(fake.log.size() - 3),
            QStringList({"sound boing.wav wait", "sound tada.wav", "wait 0.5"}))
      << "the fanfare plays on while the window goes on";
  EXPECT_TRUE(window->cmdNext->isHidden());
  EXPECT_TRUE(window->lblMove->isHidden());
  EXPECT_TRUE(window->Running()) << "STOP still to press";
  EXPECT_EQ(window->cmdControl->accessibleName(), "STOP");

  // STOP restores the start of the puzzle and brings the choices back.
  control();
  EXPECT_EQ(message(), "Pick Puzzle-Click GO");
  EXPECT_EQ(shown(), "1 2 3 4 6 7 8 9 10 11 12 13");
  EXPECT_FALSE(window->pnlSolve->isHidden());
  EXPECT_TRUE(window->pnlSolve->isEnabled());
  EXPECT_TRUE(window->fraGames->isEnabled());
  EXPECT_EQ(window->cmdControl->accessibleName(), "GO");
}

TEST_F(StarWindow, StopInTheMiddleOfSteppingRestoresTheStart) {
  open(0, true);
  control();
  QTest::mouseClick(window->cmdNext, Qt::LeftButton);
  QTest::mouseClick(window->cmdNext, Qt::LeftButton);
  control();
  EXPECT_EQ(shown(), "2 3 4 5 6 7 8 9 10 11 12 13");
  EXPECT_TRUE(window->cmdNext->isHidden());
  EXPECT_FALSE(window->pnlSolve->isHidden());
  control();
  QTest::mouseClick(window->cmdNext, Qt::LeftButton);
  // After a restart, the first step is again the solution's first move, which removes 8 and 4 and
  // fills 1.
  EXPECT_EQ(shown(), "1 2 3 5 6 7 9 10 11 12 13") << "the solution starts over: 8 to 1";
}

TEST_F(StarWindow, APuzzleSolvedByClicks) {
  open(2);  // "Alone"
  control();
  EXPECT_TRUE(window->pnlSolve->isHidden());
  EXPECT_TRUE(window->cmdNext->isHidden());
  click(1);
  EXPECT_EQ(message(), "Move Where?");
  EXPECT_EQ(fake.log, QStringList{"sound ding.wav wait"});
  click(6);
  EXPECT_EQ(message(), "Move Which Piece?");
  EXPECT_EQ(window->imgPeg.at(6)->accessibleDescription(), "Piece");
  EXPECT_EQ(window->imgPeg.at(3)->accessibleDescription(), "Empty");
  // Five more moves, as pick and target pairs, complete the six-move solution of game 2.
  for (int hole : {2, 10, 9, 11, 13, 8, 12, 4, 5, 3}) click(hole);
  EXPECT_EQ(message(), "You did it! - Click STOP");
  EXPECT_EQ(fake.log.last(), "sound tada.wav");
  EXPECT_EQ(shown(), "3");
  fake.log.clear();
  click(3);
  EXPECT_TRUE(fake.log.isEmpty()) << "a solved puzzle takes no more clicks";
  EXPECT_TRUE(window->Running());
}

TEST_F(StarWindow, RefusedClicksSayUhOh) {
  open(0);  // "Solo": hole 1 empty
  control();
  click(1);
  click(7);
  EXPECT_EQ(fake.log, QStringList({"sound uhoh.wav wait", "sound uhoh.wav wait"}))
      << "an empty hole, and the centre, cannot be picked";
  EXPECT_EQ(message(), "Move Which Piece?");
  click(8);
  click(12);  // not a jump from 8
  EXPECT_EQ(message(), "Move Which Piece?");
  EXPECT_EQ(fake.log.last(), "sound uhoh.wav wait");
  click(1);
  // After the refused target 12 the pick is gone, so clicking 1 is taken as a new pick of an empty
  // hole.
  EXPECT_EQ(fake.log.last(), "sound uhoh.wav wait") << "the pick was dropped";
  click(8);
  click(1);
  EXPECT_EQ(fake.log.last(), "sound boing.wav wait");
  EXPECT_EQ(shown(), "1 2 3 5 6 7 9 10 11 12 13");
}

TEST_F(StarWindow, FreePlayHidesTheFinishedBoardAndBeginsByTakingAPieceOff) {
  // Free play is opened with the solve tick set, which keeps the solve panel disabled even though
  // it is hidden.
  open(8, true);
  // Free play has no goal, so the finished board and its drawing are hidden.
  EXPECT_TRUE(window->imgPeg.at(105)->isHidden());
  EXPECT_TRUE(window->Line1[9]->isHidden());
  EXPECT_FALSE(window->Line1[8]->isHidden());
  EXPECT_TRUE(window->Label1->isHidden());
  EXPECT_TRUE(window->Shape10->isHidden());
  EXPECT_TRUE(window->pnlSolve->isHidden());
  control();
  EXPECT_EQ(message(), "Remove Which Piece?");
  EXPECT_FALSE(window->pnlSolve->isEnabled()) << "ticked: disabled, though hidden";
  EXPECT_TRUE(window->cmdNext->isHidden()) << "no solution to step through";
  // The first click removes the piece on 5, with the pick sound.
  click(5);
  EXPECT_EQ(fake.log, QStringList{"sound ding.wav wait"});
  EXPECT_EQ(message(), "Move Which Piece?");
  EXPECT_EQ(shown(), "1 2 3 4 6 7 8 9 10 11 12 13");
  click(3);
  click(5);
  EXPECT_EQ(shown(), "1 2 5 6 7 8 9 10 11 12 13");
  EXPECT_EQ(message(), "Move Which Piece?");
}

TEST_F(StarWindow, AnOptionClickSetsThePuzzleUpAndTheSettingsKeepIt) {
  open(8);
  QTest::mouseClick(window->optGame[2], Qt::LeftButton);
  EXPECT_EQ(app::Settings.StarGame, 2);
  EXPECT_EQ(shown(), "1 2 3 5 9 12 13");
  EXPECT_EQ(shown(100), "3");
  EXPECT_FALSE(window->imgPeg.at(103)->isHidden());
  EXPECT_FALSE(window->pnlSolve->isHidden());
  QTest::mouseClick(window->chkSolve, Qt::LeftButton);
  EXPECT_EQ(app::Settings.StarSolve, 1);
  control();
  QTest::mouseClick(window->optGame[0], Qt::LeftButton);
  // While a puzzle runs, the option buttons are disabled, so the click leaves the saved choice
  // unchanged.
  EXPECT_EQ(app::Settings.StarGame, 2) << "no choosing while a puzzle runs";
}

TEST_F(StarWindow, TheHolesTakeTheKeysWhileTheyTakeClicksAndEnterPlaysAsAClick) {
  open(2);  // "Alone": the goal leaves only hole 3
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  // Before GO, the board cursor has no cells, so no key can reach a hole.
  EXPECT_EQ(board->cellCount(), 0) << "no hole takes a click before GO";
  window->cmdControl->setFocus();
  QTest::keyClick(window->cmdControl, Qt::Key_Space);  // GO
  ASSERT_EQ(QApplication::focusWidget(), board);
  // Cell indexes are hole numbers minus one, so cell 0 is hole 1 and cell 5 is hole 6.
  ASSERT_EQ(board->cellCount(), 13);
  EXPECT_EQ(board->cellName(0), "Hole 1, piece");
  EXPECT_EQ(board->cellName(5), "Hole 6, empty");
  EXPECT_EQ(window->imgPeg.at(103)->accessibleName(), "Finished star hole 3");

  struct Step {
    Qt::Key key;
    int hole;  // under the cursor after the key
  };
  // Down from 1 lands on 3, and Right moves along the row 2 to 5, wrapping from 5 back to 2; End
  // goes to 13, and Up from 13 goes to 7.
  const Step steps[] = {{Qt::Key_Home, 1},  {Qt::Key_Down, 3},  {Qt::Key_Right, 4},
                        {Qt::Key_Right, 5}, {Qt::Key_Right, 2},  // round to the row's start
                        {Qt::Key_End, 13},  {Qt::Key_Up, 7},    {Qt::Key_Home, 1}};
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    EXPECT_EQ(board->current() + 1, step.hole) << QTest::toString(step.key);
  }
  fake.log.clear();
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(message(), "Move Where?");
  EXPECT_EQ(board->cellName(0), "Hole 1, piece, picked");
  board->setCurrent(5);
  // Space on cell 5 drops the picked piece from 1 onto hole 6, jumping over 3.
  QTest::keyClick(board, Qt::Key_Space);  // 1 to 6 over 3, as in the game by clicks
  EXPECT_EQ(fake.log, QStringList({"sound ding.wav wait", "sound boing.wav wait"}));
  EXPECT_EQ(board->cellName(0), "Hole 1, empty");
  EXPECT_EQ(board->cellName(2), "Hole 3, empty");
  EXPECT_EQ(board->cellName(5), "Hole 6, piece");

  for (int hole : {2, 10, 9, 11, 13, 8, 12, 4, 5, 3}) {
    board->setCurrent(hole - 1);
    QTest::keyClick(board, Qt::Key_Return);
  }
  EXPECT_EQ(message(), "You did it! - Click STOP");
  // Once the puzzle is solved, the board gives up its cells, and focus moves to the control button
  // so that the next key presses STOP.
  EXPECT_EQ(board->cellCount(), 0);
  ASSERT_EQ(QApplication::focusWidget(), window->cmdControl) << "Enter goes on to STOP";
  QTest::keyClick(window->cmdControl, Qt::Key_Space);
  EXPECT_EQ(message(), "Pick Puzzle-Click GO");
}

// A choice outside the puzzles never reaches the window: the settings reader gives it the
// default.
TEST_F(StarWindow, ExitLeavesAtAnyTime) {
  open(8);
  EXPECT_TRUE(window->optGame[8]->isChecked());
  control();
  // The window's own Running flag tracks the game, while the frame's GameRunning stays false
  // throughout.
  EXPECT_FALSE(window->GameRunning()) << "the frame's Stop is not used";
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // Deleting the window is deferred, so the pending deletes are processed before the QPointer is
  // checked.
  flushDeletes();
  EXPECT_FALSE(window);
}

}  // namespace
