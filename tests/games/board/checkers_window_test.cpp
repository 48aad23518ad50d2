// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/checkers_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <sstream>
#include <string>

#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/svg_picture.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace {

using games::Checkers;
using games::frmCheck;

const QString kYourMan = QStringLiteral(":/pictures/checker_your_man.svg");
const QString kYourKing = QStringLiteral(":/pictures/checker_your_king.svg");
const QString kComputerMan = QStringLiteral(":/pictures/checker_computer_man.svg");

// Your man on 31 can take the computer's man on 42 and then the one on 64; the computer's
// man on 88 has a move of its own.
const char* const kJumpBoard =
    ".......o ........ ...o.... ........ .o...... x....... ........ ........";

// The waits and sound of one step of the computer's move, after its pause before moving.
QStringList stepLog() {
  QStringList log;
  for (int i = 0; i < 6; ++i) log << "wait 0.2";
  log << "wait 0.5";
  for (int i = 0; i < 6; ++i) log << "wait 0.2";
  log << "wait 0.5"
      << "sound hibong.wav";
  return log;
}

class CheckersWindow : public testing_support::GameWindowTest {
 protected:
  // Opens the window and starts a game; the log starts after New Game.
  frmCheck* start(int difficulty = 4, int first = 0) {
    app::Settings.CheckDiff = static_cast<std::int16_t>(difficulty);
    app::Settings.CheckFirst = static_cast<std::int16_t>(first);
    if (!window) openWindow();
    if (window->GameRunning()) QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    clearLogs();
    return window;
  }
  // Writes down the message whenever the program waits or starts a sound.
  void openWindow() {
    window = open<frmCheck>(games::kCheckersGame);
    window->useRandom(random);
    fake.onWait = [this](double) { messagesAtWaits << message(); };
    fake.onSound = [this](const QString& line) { messagesAtSounds << line + " | " + message(); };
  }
  void clearLogs() {
    fake.log.clear();
    messagesAtWaits.clear();
    messagesAtSounds.clear();
  }
  void click(int square) { QTest::mouseClick(window->picBox[std::size_t(square)], Qt::LeftButton); }
  // Shows a position as the model tests write it: rows from the top, '.' empty, 'x' your man,
  // 'X' your king, 'o' the computer's man, 'O' its king.
  void setBoard(const std::string& rows) {
    Checkers& game = window->game();
    for (int s = 11; s <= 88; ++s)
      if (Checkers::dark(s)) game.set(s, Checkers::kEmpty);
    std::istringstream in(rows);
    std::string line;
    for (int r = 8; in >> line; --r)
      for (int c = 1; c <= int(line.size()); ++c)
        if (const auto code = int(std::string(".xXoO").find(line[std::size_t(c - 1)])); code > 0)
          game.set(10 * r + c, code);
    window->ShowBoard();
  }
  bool asking() const {
    return window->cmdAnswer[0]->isVisible() && window->cmdAnswer[1]->isVisible();
  }

  QPointer<frmCheck> window;
  QStringList messagesAtWaits;
  QStringList messagesAtSounds;
};

TEST_F(CheckersWindow, ShowsTheStartPositionAndTheKeyInTheSamePictures) {
  start();
  EXPECT_EQ(message(), "\rYour Turn\rClick Checker");
  EXPECT_TRUE(fake.log.isEmpty());
  for (int s = 11; s <= 88; ++s) {
    if (!Checkers::dark(s)) continue;
    const QString expected = s >= 61 ? kComputerMan : s <= 38 ? kYourMan : QString();
    EXPECT_EQ(window->picBox[std::size_t(s)]->picture(), expected) << s;
    EXPECT_EQ(window->game().at(s), s >= 61 ? 3 : s <= 38 ? 1 : 0) << s;
  }
  EXPECT_EQ(window->picCheck[1]->resource(), kYourMan);
  EXPECT_EQ(window->picCheck[3]->resource(), kComputerMan);
  EXPECT_TRUE(window->accessibleDescription().startsWith(
      "Row 8: black man in column 2, black man in column 4"));
  EXPECT_EQ(window->picBox[31]->accessibleDescription(), "white man");
}

TEST_F(CheckersWindow, AChosenCheckerMovesAndTheComputerAnswers) {
  start();
  random.push(0.5);  // no random move
  random.push(0.0);  // the first safe move: 68 to 57
  click(31);
  EXPECT_EQ(fake.log, QStringList{"sound mtlbong.wav"});
  EXPECT_EQ(message(), "\rMove Where?");
  clearLogs();
  click(42);
  EXPECT_EQ(fake.log.mid(0, 2), (QStringList{"sound mtlbong.wav", "wait 1"}));
  EXPECT_EQ(fake.log.mid(2), stepLog());
  EXPECT_EQ(messagesAtWaits.front(), "Computer's\rMove");
  EXPECT_EQ(messagesAtWaits[1], "Computer's\rMove\rFrom Here");
  EXPECT_EQ(messagesAtWaits.back(), "Computer's\rMove\rTo Here");
  EXPECT_EQ(window->picBox[42]->picture(), kYourMan);
  EXPECT_EQ(window->picBox[31]->picture(), QString());
  EXPECT_EQ(window->picBox[57]->picture(), kComputerMan);
  EXPECT_EQ(window->picBox[68]->picture(), QString());
  EXPECT_EQ(window->game().at(57), Checkers::kMyMan);
  EXPECT_EQ(message(), "\rYour Move\rClick Checker");
}

TEST_F(CheckersWindow, RefusedClicksSoundAndAskForAChecker) {
  const std::vector<int> cases[] = {
      {62},      // the computer's man
      {42},      // an empty square
      {31, 22},  // another of your checkers as the target
      {31, 53},  // two squares on, over nothing
      {22, 11},  // backwards onto your own man
      {31, 31},  // the checker itself
  };
  for (const std::vector<int>& clicks : cases) {
    SCOPED_TRACE(clicks.back());
    start();
    for (int square : clicks) click(square);
    EXPECT_EQ(fake.log.back(), "sound uhoh.wav wait");
    EXPECT_EQ(message(), "\rYour Move\rClick on Checker");
    EXPECT_EQ(window->game().at(31), Checkers::kYourMan);
    EXPECT_EQ(window->picBox[31]->picture(), kYourMan);
  }
  // The refused click chose nothing: the next click chooses a checker.
  clearLogs();
  click(33);
  EXPECT_EQ(fake.log, QStringList{"sound mtlbong.wav"});
  EXPECT_EQ(message(), "\rMove Where?");
}

TEST_F(CheckersWindow, ClicksBesideTheDarkSquaresSoundOnlyWhileAGameRuns) {
  openWindow();
  ui::Shape* light = window->Shape1[0];
  QTest::mouseClick(light, Qt::LeftButton);
  click(31);
  EXPECT_TRUE(fake.log.isEmpty());
  start();
  QTest::mouseClick(light, Qt::LeftButton);
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  EXPECT_EQ(message(), "\rYour Turn\rClick Checker");

  // The window's background refuses a click too; its labels and key pictures take none.
  fake.log.clear();
  QTest::mouseClick(window, Qt::LeftButton, {}, ui::pointTw(100, 5000));
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  fake.log.clear();
  for (QWidget* quiet : std::initializer_list<QWidget*>{window->lblPlayer[0], window->lblPlayer[1],
                                                        window->lblMessage, window->picCheck[1],
                                                        window->picCheck[4]})
    QTest::mouseClick(quiet, Qt::LeftButton);
  EXPECT_TRUE(fake.log.isEmpty()) << fake.log.join(", ").toStdString();
  EXPECT_EQ(message(), "\rYour Turn\rClick Checker");
}

TEST_F(CheckersWindow, ACaptureAsksToJumpAgainAndYesTakesTheNextJump) {
  start();
  setBoard(kJumpBoard);
  click(31);
  clearLogs();
  click(53);
  EXPECT_EQ(fake.log, QStringList{"sound mtlbong.wav"});
  EXPECT_EQ(message(), "\rJump Again?");
  EXPECT_TRUE(asking());
  EXPECT_EQ(window->picBox[42]->picture(), QString());
  EXPECT_EQ(window->game().CapturedByYou, 1);

  // While the question waits, squares take no click.
  clearLogs();
  click(75);
  click(62);
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(window->game().at(53), Checkers::kYourMan);

  QTest::mouseClick(window->cmdAnswer[0], Qt::LeftButton);
  EXPECT_FALSE(window->cmdAnswer[0]->isVisible() || window->cmdAnswer[1]->isVisible());
  EXPECT_EQ(message(), "\rMove Where?");
  // Only a capture goes on: a simple step is refused and the question comes again.
  click(62);
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  EXPECT_EQ(message(), "\rJump Again?");
  EXPECT_TRUE(asking());
  QTest::mouseClick(window->cmdAnswer[0], Qt::LeftButton);
  clearLogs();
  click(75);
  EXPECT_EQ(fake.log, QStringList{"sound mtlbong.wav"});
  EXPECT_EQ(window->picBox[75]->picture(), kYourMan);
  EXPECT_EQ(window->game().at(64), Checkers::kEmpty);
  EXPECT_EQ(window->game().CapturedByYou, 2);

  // No hands the turn to the computer, whose man on 88 steps down to 77.
  EXPECT_TRUE(asking());
  random.push(0.5);
  random.push(0.0);
  QTest::mouseClick(window->cmdAnswer[1], Qt::LeftButton);
  EXPECT_EQ(fake.log.mid(1, 2), (QStringList{"wait 1", "wait 0.2"}));
  EXPECT_EQ(window->game().at(77), Checkers::kMyMan);
  EXPECT_EQ(message(), "\rYour Move\rClick Checker");
}

TEST_F(CheckersWindow, YourTwelfthCaptureEndsTheGameWithTadaBeforeTheText) {
  start();
  setBoard(kJumpBoard);
  window->game().CapturedByYou = 11;
  click(31);
  click(53);
  EXPECT_FALSE(asking());
  EXPECT_EQ(fake.log.back(), "sound tada.wav wait");
  EXPECT_FALSE(messagesAtSounds.back().endsWith("You Win!"));
  EXPECT_EQ(message(), "\rGame Over\rYou Win!");
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  // The board stays, but takes no clicks.
  clearLogs();
  click(53);
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(window->picBox[53]->picture(), kYourMan);
}

TEST_F(CheckersWindow, TheComputersEndsPlayTadaBeforeTheirText) {
  struct Case {
    const char* rows;
    int from, to;  // your move, before the computer's
    int computerCaptures;
    std::vector<double> draws;
    const char* text;
  };
  // The man on 22, boxed in by your men on 11 and 13, cannot move: every random try (on the
  // light square 27) finds nothing.
  std::vector<double> giveUp{0.5};
  for (int i = 0; i < 300; ++i) giveUp.push_back(0.3);
  const Case cases[] = {
      {"........ ........ ........ ........ ........ ..o..... ........ x.......",
       11,
       22,
       11,
       {0.5},
       "\rGame Over\rComputer Wins!"},
      {"........ ........ ........ ........ ........ ........ .o...... x.x.x...", 15, 26, 0, giveUp,
       "\rGame Over\rComputer Gives Up!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    start();
    setBoard(c.rows);
    window->game().CapturedByComputer = c.computerCaptures;
    for (double draw : c.draws) random.push(draw);
    click(c.from);
    clearLogs();
    click(c.to);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(fake.log.back(), "sound tada.wav wait");
    EXPECT_FALSE(messagesAtSounds.back().contains("Game Over"));
    EXPECT_EQ(message(), c.text);
    EXPECT_FALSE(window->GameRunning());
    // The result is not shown again after the next game is stopped.
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_EQ(message(), "\rGame Over\r");
  }
}

TEST_F(CheckersWindow, TheComputerOpensWithItsTurnTextAndOneStepOfBlinking) {
  random.push(0.5);
  random.push(0.0);  // 68 to 57
  std::vector<QColor> fromColours;
  std::vector<QColor> toColours;
  app::Settings.CheckFirst = 1;
  openWindow();
  fake.onWait = [&](double) {
    messagesAtWaits << message();
    fromColours.push_back(window->picBox[68]->backColor());
    toColours.push_back(window->picBox[57]->backColor());
  };
  QTest::mouseClick(window->cmdNew, Qt::LeftButton);
  EXPECT_EQ(fake.log, QStringList{"wait 1"} + stepLog());
  EXPECT_EQ(messagesAtWaits.front(), "Computer's\rTurn");
  EXPECT_EQ(messagesAtWaits[1], "Computer's\rTurn\rFrom Here");
  EXPECT_EQ(messagesAtWaits[8], "Computer's\rTurn\rTo Here");
  const QColor blue = ui::vbColor(0x00FF0000);
  const QColor red = ui::vbColor(0x000000FF);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(fromColours[std::size_t(1 + i)], i % 2 == 0 ? blue : red) << i;
    EXPECT_EQ(toColours[std::size_t(8 + i)], i % 2 == 0 ? blue : red) << i;
  }
  EXPECT_EQ(fromColours[7], red);
  EXPECT_EQ(window->picBox[57]->picture(), kComputerMan);
  EXPECT_EQ(message(), "\rYour Turn\rClick Checker");
}

TEST_F(CheckersWindow, AnOpeningMoveThatGivesUpEndsTheGameAtOnce) {
  // Every random try lands on the light square 27.
  random.push(0.5);
  for (int i = 0; i < 300; ++i) random.push(0.3);
  app::Settings.CheckDiff = 1;
  app::Settings.CheckFirst = 1;
  openWindow();
  QTest::mouseClick(window->cmdNew, Qt::LeftButton);
  EXPECT_EQ(fake.log, (QStringList{"wait 1", "sound tada.wav wait"}));
  EXPECT_EQ(message(), "\rGame Over\rComputer Gives Up!");
  EXPECT_FALSE(window->GameRunning());
}

TEST_F(CheckersWindow, ACaptureStepShowsItsJumpedSquareClearedAndADoubleJumpTwoSteps) {
  // After your move 17 to 28 the computer's man on 53 takes 42, then 22, and is crowned.
  start();
  setBoard("........ ........ ........ ..o..... .x...... ........ .x...... ......x.");
  random.push(0.5);
  click(17);
  clearLogs();
  click(28);
  EXPECT_EQ(fake.log, QStringList({"sound mtlbong.wav", "wait 1"}) + stepLog() + stepLog());
  EXPECT_EQ(window->game().CapturedByComputer, 2);
  for (int square : {53, 42, 31, 22})
    EXPECT_EQ(window->picBox[std::size_t(square)]->picture(), QString()) << square;
  EXPECT_EQ(window->picBox[13]->picture(), ":/pictures/checker_computer_king.svg");
  EXPECT_EQ(message(), "\rYour Move\rClick Checker");
}

TEST_F(CheckersWindow, EnterAnswersNoOnlyWhileTheQuestionShows) {
  start();
  setBoard(kJumpBoard);
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(message(), "\rYour Turn\rClick Checker");
  click(31);
  click(53);
  ASSERT_TRUE(asking());
  random.push(0.5);
  random.push(0.0);
  clearLogs();
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_FALSE(asking());
  EXPECT_EQ(fake.log.front(), "wait 1");
  EXPECT_EQ(message(), "\rYour Move\rClick Checker");
}

TEST_F(CheckersWindow, StopWhileTheQuestionShowsLeavesANewGameThatTakesClicks) {
  start();
  setBoard(kJumpBoard);
  click(31);
  click(53);
  ASSERT_TRUE(asking());
  clearLogs();
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_FALSE(window->cmdAnswer[0]->isVisible() || window->cmdAnswer[1]->isVisible());
  EXPECT_EQ(message(), "\rGame Over\r");
  EXPECT_TRUE(fake.log.isEmpty());
  QTest::mouseClick(window->cmdNew, Qt::LeftButton);
  click(31);
  EXPECT_EQ(fake.log, QStringList{"sound mtlbong.wav"});
  EXPECT_EQ(message(), "\rMove Where?");
  EXPECT_EQ(window->game().at(31), Checkers::kYourMan);
}

TEST_F(CheckersWindow, AManReachingTheLastRowIsShownAsAKing) {
  start();
  setBoard(".......o x....... ........ ........ ........ ........ ........ ........");
  random.push(0.5);
  random.push(0.0);
  click(71);
  click(82);
  EXPECT_EQ(window->picBox[82]->picture(), kYourKing);
  EXPECT_EQ(window->game().at(82), Checkers::kYourKing);
}

}  // namespace

TEST_F(CheckersWindow, KeysPlayTheSquaresAsClicksAndAnswerTheQuestionWithoutTrappingTheFocus) {
  // Your man on 31 jumps to 53, Yes, on to 75, No; the computer's man on 88 then steps to 77.
  // By clicks, then by keys: the cursor taken there with the arrows, Enter or Space on it.
  start();
  setBoard(kJumpBoard);
  click(31);
  click(53);
  QTest::mouseClick(window->cmdAnswer[0], Qt::LeftButton);
  click(75);
  random.push(0.5);
  random.push(0.0);
  QTest::mouseClick(window->cmdAnswer[1], Qt::LeftButton);
  const QStringList byClicks = fake.log;

  start();
  setBoard(kJumpBoard);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board);
  ASSERT_EQ(board->cellCount(), 32);
  EXPECT_EQ(board->cellName(0), "Row 8, column 2, empty");
  EXPECT_EQ(board->cellName(3), "Row 8, column 8, black man");
  auto go = [&](std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) QTest::keyClick(QApplication::focusWidget(), key);
  };
  auto under = [&] { return board->cellName(board->current()); };
  // Up and Down go on a slant to the next row, between the same two columns; Left and Right
  // along the row.
  struct Step {
    Qt::Key key;
    const char* name;  // of the square under the cursor after the key
  };
  const Step steps[] = {
      {Qt::Key_End, "Row 1, column 7, empty"},  {Qt::Key_Up, "Row 2, column 8, empty"},
      {Qt::Key_Up, "Row 3, column 7, empty"},   {Qt::Key_Down, "Row 2, column 8, empty"},
      {Qt::Key_Home, "Row 8, column 2, empty"}, {Qt::Key_Up, "Row 1, column 1, empty"},
      {Qt::Key_Down, "Row 8, column 2, empty"}, {Qt::Key_Left, "Row 8, column 8, black man"},
      {Qt::Key_End, "Row 1, column 7, empty"},  {Qt::Key_Left, "Row 1, column 5, empty"},
      {Qt::Key_Left, "Row 1, column 3, empty"}, {Qt::Key_Left, "Row 1, column 1, empty"},
      {Qt::Key_Up, "Row 2, column 2, empty"},   {Qt::Key_Up, "Row 3, column 1, white man"},
  };
  for (const Step& step : steps) {
    go({step.key});
    EXPECT_EQ(under(), step.name) << QTest::toString(step.key);
  }
  go({Qt::Key_Return});
  EXPECT_EQ(message(), "\rMove Where?");
  go({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
  EXPECT_EQ(under(), "Row 5, column 3, empty");
  go({Qt::Key_Space});
  ASSERT_TRUE(asking());
  EXPECT_EQ(under(), "Row 5, column 3, white man");
  EXPECT_EQ(board->cellName(16), "Row 4, column 2, empty") << "taken";

  // The question's buttons come next by Tab, and Tab goes on round the window to the board.
  QList<QWidget*> round;
  do {
    go({Qt::Key_Tab});
    round << QApplication::focusWidget();
  } while (round.size() < 10 && round.back() != board);
  EXPECT_EQ(round, (QList<QWidget*>{window->cmdAnswer[0], window->cmdAnswer[1], window->cmdHelp,
                                    window->cmdExit, board}));
  // Enter on Yes answers Yes, and the board has the focus again for the next jump.
  go({Qt::Key_Tab, Qt::Key_Return});
  EXPECT_FALSE(asking());
  EXPECT_EQ(QApplication::focusWidget(), board);
  go({Qt::Key_Up, Qt::Key_Right, Qt::Key_Up});
  EXPECT_EQ(under(), "Row 7, column 5, empty");
  go({Qt::Key_Return});
  ASSERT_TRUE(asking());
  // Alt+N answers No.
  random.push(0.5);
  random.push(0.0);
  QTest::keyClick(board, Qt::Key_N, Qt::AltModifier);
  EXPECT_FALSE(asking());
  EXPECT_EQ(window->game().at(77), Checkers::kMyMan);
  EXPECT_EQ(QApplication::focusWidget(), board);
  EXPECT_EQ(fake.log, byClicks);
}
