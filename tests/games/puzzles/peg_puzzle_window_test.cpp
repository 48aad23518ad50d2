// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/peg_puzzle_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "ui/controls/button3d.h"

namespace {

using games::frmPeg;
using games::PegRules;

// Each hole image shows one of these two resources, and empty() tells pegs from holes by comparing
// against them.
const QString kPeg = QStringLiteral(":/pictures/peg.svg");
const QString kHole = QStringLiteral(":/pictures/hole.svg");

// Each test opens a frmPeg on a board chosen through the settings, then drives it by clicks on
// imgPeg. imgPeg holds the play board's holes at their own codes and the finished pattern's holes
// at 100 plus the code.
class PegWindow : public testing_support::GameWindowTest {
 protected:
  void open(int game) {
    // The choice goes into the settings before the window is created, so the window opens with
    // that board picked; ExitLeavesAtAnyTime sees optGame[8] checked after open(8).
    app::Settings.PegGame = std::int16_t(game);
    window = GameWindowTest::open<frmPeg>(games::kPegPuzzleGame);
    ASSERT_TRUE(window);
  }
  void control() {
    QTest::mouseClick(window->cmdControl, Qt::LeftButton);
    // Clearing the fake log after GO or STOP leaves only the sounds of the clicks that follow for
    // the tests to compare.
    fake.log.clear();
  }
  void click(int hole) { QTest::mouseClick(window->imgPeg.at(hole), Qt::LeftButton); }
  void jump(int from, int to) {
    click(from);
    click(to);
  }
  // The holes of a board showing no peg; every hole shows one picture or the other.
  QString empty(int base = 0) const {
    QStringList holes;
    for (int h : PegRules::Instance().Holes()) {
      const QString picture = window->imgPeg.at(base + h)->resource();
      EXPECT_TRUE(picture == kPeg || picture == kHole) << h;
      if (picture == kHole) holes << QString::number(h);
    }
    // The codes are sorted as text, but every hole code has two digits, so this is also their
    // numeric order, as in "24 34 42".
    holes.sort();
    return holes.join(' ');
  }

  // A QPointer turns null once the window is deleted, which lets ExitLeavesAtAnyTime check that
  // Exit closed it.
  QPointer<frmPeg> window;
};

TEST_F(PegWindow, SolvingEndsTheRunByItselfWithTheFanfareAndNoWords) {
  open(7);  // "Border"
  EXPECT_EQ(message(), "Pick Puzzle-Click GO");
  EXPECT_EQ(empty(), "44");
  // Nine of the 33 holes are empty in the goal, which leaves 24 pegs. Going from 32 pegs down to
  // 24 takes 32 - 24 = 8 jumps, so the run below ends on its eighth.
  EXPECT_EQ(empty(100), "24 34 42 43 44 45 46 54 64");
  control();
  EXPECT_EQ(message(), "Move Which Peg?");
  // While a run is on, the board choices are disabled.
  EXPECT_FALSE(window->fraGames->isEnabled());
  jump(24, 44);
  // Picking 24 rings ding, and the jump over 34 into 44 rings boing.
  EXPECT_EQ(fake.log, QStringList({"sound ding.wav wait", "sound boing.wav wait"}));
  EXPECT_EQ(empty(), "24 34");
  EXPECT_EQ(window->imgPeg.at(44)->accessibleDescription(), "Peg");
  EXPECT_EQ(window->imgPeg.at(34)->accessibleDescription(), "Empty");
  // Six more jumps make seven, one short of the goal, so the run still waits for a peg.
  for (auto [from, to] : {std::pair{54, 34}, {74, 54}, {42, 44}, {44, 64}, {46, 44}, {34, 54}})
    jump(from, to);
  EXPECT_EQ(message(), "Move Which Peg?");
  EXPECT_TRUE(window->Running());
  fake.log.clear();
  // The eighth jump completes the pattern: tada follows the jump's own sounds, and the window
  // returns to setup with the caption GO.
  jump(54, 74);
  EXPECT_EQ(fake.log,
            QStringList({"sound ding.wav wait", "sound boing.wav wait", "sound tada.wav wait"}));
  EXPECT_EQ(message(), "Pick Puzzle-Click GO");
  EXPECT_FALSE(window->Running());
  EXPECT_TRUE(window->fraGames->isEnabled());
  EXPECT_EQ(window->cmdControl->accessibleName(), "GO");
  EXPECT_EQ(empty(), "24 34 42 43 44 45 46 54 64") << "the solved pattern stays";
  fake.log.clear();
  // With no run on, a click on a hole is ignored and plays nothing.
  click(73);
  EXPECT_TRUE(fake.log.isEmpty());
}

TEST_F(PegWindow, RefusedClicksAndStopLeavingThePegs) {
  open(8);
  control();
  // The centre starts empty, so picking it is refused with uhoh and the window keeps asking for a
  // peg.
  click(44);
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  EXPECT_EQ(message(), "Move Which Peg?");
  // A peg dropped on its own hole is refused, and the pick is dropped with it: the message asks
  // for a peg again.
  jump(24, 24);
  EXPECT_EQ(message(), "Move Which Peg?");
  EXPECT_EQ(fake.log.last(), "sound uhoh.wav wait") << "its own target";
  jump(33, 44);  // diagonal... and onto nothing: refused
  EXPECT_EQ(fake.log.last(), "sound uhoh.wav wait");
  jump(64, 44);
  // The peg at 64 jumped over 54 into 44, leaving 54 and 64 empty.
  EXPECT_EQ(empty(), "54 64");
  click(44);
  EXPECT_EQ(message(), "Move Where?") << "the centre is picked like any other hole";
  // STOP in the middle of a pick ends the run at once.
  control();
  EXPECT_EQ(message(), "Pick Puzzle-Click GO");
  EXPECT_EQ(empty(), "54 64") << "STOP leaves the pegs";
  fake.log.clear();
  click(74);
  EXPECT_TRUE(fake.log.isEmpty());
  // A second GO resets the board, so only the centre is empty again.
  control();
  EXPECT_EQ(empty(), "44") << "GO starts afresh";
}

TEST_F(PegWindow, AnOptionClickShowsItsGoalAndAFreshStart) {
  open(8);
  // The default board's goal shows 32 of the 33 holes empty, which is a single peg.
  EXPECT_EQ(empty(100).split(' ').size(), 32);
  control();
  jump(64, 44);
  control();
  // The option is clicked after a jump and a STOP, so the fresh board below comes from the click
  // itself.
  QTest::mouseClick(window->optGame[3], Qt::LeftButton);
  EXPECT_EQ(app::Settings.PegGame, 3);
  EXPECT_EQ(empty(), "44");
  // 33 - 29 leaves four pegs, one of them at 33.
  EXPECT_EQ(empty(100).split(' ').size(), 29) << "the box: four pegs";
  EXPECT_EQ(window->imgPeg.at(133)->resource(), kPeg);
}

TEST_F(PegWindow, TheHolesReadFromTheTopRowAndEnterPlaysAsAClickToTheEnd) {
  open(7);  // "Border"
  // The window must be active for focus to move and for the key clicks to reach the board.
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // GO hands the focus to the board cursor, which has one cell for each of the 33 holes.
  app::BoardCursor* board = window->boardCursor();
  window->cmdControl->setFocus();
  QTest::keyClick(window->cmdControl, Qt::Key_Space);  // GO
  ASSERT_EQ(QApplication::focusWidget(), board);
  ASSERT_EQ(board->cellCount(), 33);
  // The cell over a hole, found by where it lies.
  const auto cellOf = [&](int code) {
    for (int i = 0; i < board->cellCount(); ++i)
      if (board->cellRect(i) == window->imgPeg.at(code)->geometry()) return i;
    return -1;
  };
  struct Hole {
    int code;
    int number;  // as the holes read, from the top row down
  };
  // The codes run row by row. 73 to 75 are holes 1 to 3, and the seven-hole row 51 to 57 is holes
  // 7 to 13, so 44 is 17, 24 is 29 and 15 is 33. The goal image carries the same number in its
  // name.
  for (const Hole& hole : {Hole{73, 1}, {75, 3}, {51, 7}, {44, 17}, {24, 29}, {15, 33}}) {
    EXPECT_EQ(cellOf(hole.code), hole.number - 1) << hole.code;
    EXPECT_EQ(window->imgPeg.at(100 + hole.code)->accessibleName(),
              QStringLiteral("Finished cross hole %1").arg(hole.number));
  }
  EXPECT_EQ(board->cellName(16), "Hole 17, empty");

  // From the bottom row's right end to 24, then up over 34 to 44.
  fake.log.clear();
  // End reaches 15, Up 25 and Left 24, where Return picks the peg; two Ups pass 34 to reach 44,
  // where Return jumps.
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Left, Qt::Key_Return, Qt::Key_Up, Qt::Key_Up,
                      Qt::Key_Return})
    QTest::keyClick(board, key);
  EXPECT_EQ(fake.log, QStringList({"sound ding.wav wait", "sound boing.wav wait"}));
  EXPECT_EQ(empty(), "24 34");
  EXPECT_EQ(board->cellName(16), "Hole 17, peg");
  EXPECT_EQ(board->cellName(28), "Hole 29, empty");

  // The other seven jumps move the cursor straight to each hole and press Return, which finishes
  // the pattern.
  for (auto [from, to] :
       {std::pair{54, 34}, {74, 54}, {42, 44}, {44, 64}, {46, 44}, {34, 54}, {54, 74}}) {
    for (int code : {from, to}) {
      board->setCurrent(cellOf(code));
      QTest::keyClick(board, Qt::Key_Return);
    }
  }
  EXPECT_EQ(fake.log.last(), "sound tada.wav wait");
  EXPECT_FALSE(window->Running());
  // Once the run ends the board has no cells, and focus goes back to the control button.
  EXPECT_EQ(board->cellCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), window->cmdControl) << "the keys go back to GO";
}

// A choice outside the boards never reaches the window: the settings reader gives it the
// default.
TEST_F(PegWindow, ExitLeavesAtAnyTime) {
  open(8);
  EXPECT_TRUE(window->optGame[8]->isChecked());
  control();
  // Exit keeps its caption during a run and closes the window even then.
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // The window is deleted later; flushing the deferred deletes lets the QPointer turn null.
  flushDeletes();
  EXPECT_FALSE(window);
}

}  // namespace
