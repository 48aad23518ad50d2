// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/reverse_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <vector>

#include "app/random.h"
#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "ui/controls/label.h"
#include "ui/twips.h"

namespace {

using games::frmRev;
using games::Reverse;
using testing_support::ScriptedRandom;
using Cell = Reverse::Cell;

// The middle of a cell, in twips.
QPoint middle(Cell cell) {
  return {120 + 600 * (cell.column - 1) + 300, 240 + 600 * (cell.row - 1) + 300};
}

const QStringList kStartSounds(4, QStringLiteral("sound skrplunk.wav wait"));

// Writes down, whenever the program waits, the message and whether Pass shows.
class ReverseWindow : public testing_support::GameWindowTest {
 protected:
  // Opens the window with these options and starts a game; the log starts with New Game.
  frmRev* start(int players, int difficulty = 4, int first = 0, app::Random* draws = nullptr) {
    if (!window) window = open<frmRev>(games::kReverseGame);
    if (!fake.onWait) {
      fake.onWait = [this](double) {
        messagesAtWaits << message();
        passAtWaits.push_back(window->cmdPass->isVisible());
        if (onWait) onWait();
      };
    }
    if (draws != nullptr) window->useRandom(*draws);
    messagesAtWaits.clear();
    passAtWaits.clear();
    newGame(window, players, difficulty, first);
    return window;
  }
  void click(Cell cell) {
    const QPoint at = middle(cell);
    window->MouseDownTw(at.x(), at.y());
  }
  QString scores() const { return window->lblScore[1]->text() + " " + window->lblScore[2]->text(); }
  // The colour shown at a point of the window given in twips.
  QColor pixel(const QImage& shot, QPoint tw) const {
    return shot.pixelColor(ui::pointTw(tw.x(), tw.y()) * shot.devicePixelRatio());
  }

  QPointer<frmRev> window;
  QStringList messagesAtWaits;
  std::vector<bool> passAtWaits;
  std::function<void()> onWait;
};

// One draw for the chance, then one for each empty cell in reading order.
void scoredDraws(ScriptedRandom& random, int empties, double each) {
  random.push(0.5);
  for (int i = 0; i < empties; ++i) random.push(each);
}

TEST_F(ReverseWindow, ClicksChooseTheCellBetweenTheGridLines) {
  struct Case {
    int x, y;
    const char* outcome;  // "ignored", "refused" or "played"
  };
  const Case cases[] = {
      {120, 1500, "ignored"},  {4921, 1500, "ignored"}, {2000, 240, "ignored"},
      {2000, 5041, "ignored"}, {121, 241, "refused"},   {4920, 5040, "refused"},
      {1921, 1441, "played"},  {2520, 2040, "played"},  {1920, 1441, "refused"},
      {2000, 1440, "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y);
    start(2);
    fake.log.clear();
    window->MouseDownTw(c.x, c.y);
    const QString outcome = fake.log.isEmpty()                  ? "ignored"
                            : fake.log.front().contains("uhoh") ? "refused"
                                                                : "played";
    EXPECT_EQ(outcome, c.outcome);
    // Only row 3, column 4 is played among these: it encloses (4, 4).
    EXPECT_EQ(window->game().at(3, 4), outcome == "played" ? 1 : 0);
  }
}

TEST_F(ReverseWindow, AnOccupiedOrUnconnectedCellIsRefusedWithTheScoresShownAgain) {
  start(2);
  for (Cell cell : {Cell{4, 4}, Cell{1, 1}}) {
    fake.log.clear();
    click(cell);
    EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
    EXPECT_EQ(window->game().Turn, 1);
    EXPECT_EQ(scores(), "2 2");
    EXPECT_EQ(window->lblMessage->text(), "\rPlayer 1's Turn\rClick Grid");
  }
  // A disc that only touches its own turns nothing and is taken.
  fake.log.clear();
  click({3, 5});
  EXPECT_EQ(fake.log, QStringList{"sound skrplunk.wav wait"});
  EXPECT_EQ(scores(), "3 2");
  EXPECT_EQ(window->lblMessage->text(), "\rPlayer 2's Turn\rClick Grid");
}

TEST_F(ReverseWindow, TheComputersDiscShowsForASecondBeforeItsLinesTurn) {
  // After (3, 4) the computer's best cells each turn one disc; with every draw below 0.3 it
  // keeps the first in reading order, (3, 3).
  ScriptedRandom random{};
  scoredDraws(random, 59, 0.0);
  start(1, 4, 0, &random);
  EXPECT_EQ(fake.log, kStartSounds);
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
  fake.log.clear();
  QColor newDisc;
  QColor enclosed;
  onWait = [&] {
    const QImage shot = window->grab().toImage();
    newDisc = pixel(shot, middle({3, 3}));
    enclosed = pixel(shot, middle({4, 4}));
  };
  click({3, 4});
  EXPECT_EQ(fake.log, QStringList({"sound skrplunk.wav wait", "wait 1", "wait 1",
                                   "sound skrplunk.wav wait"}));
  EXPECT_EQ(messagesAtWaits, QStringList(2, "\rComputer's\rTurn"));
  EXPECT_EQ(passAtWaits, std::vector<bool>({false, false})) << "no Pass while it moves";
  EXPECT_EQ(newDisc, QColor(Qt::blue));
  EXPECT_EQ(enclosed, QColor(Qt::red)) << "nothing turned yet";
  EXPECT_EQ(window->game().at(3, 3), 2);
  EXPECT_EQ(window->game().at(4, 4), 2);
  EXPECT_EQ(scores(), "3 3");
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
  EXPECT_TRUE(window->cmdPass->isVisible());
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(ReverseWindow, NewGamePutsDownFourDiscsAndTheComputerMayOpen) {
  // At "Difficult", all draws at 0.3: the last of its four equal moves, (6, 4).
  ScriptedRandom random{};
  scoredDraws(random, 60, 0.3);
  start(1, 4, 1, &random);
  EXPECT_EQ(fake.log, kStartSounds + QStringList({"wait 1", "sound skrplunk.wav wait", "wait 1"}));
  EXPECT_EQ(messagesAtWaits, QStringList(2, "\rComputer's\rTurn"));
  EXPECT_EQ(window->game().at(6, 4), 2);
  EXPECT_EQ(window->game().at(5, 4), 2);
  EXPECT_EQ(scores(), "1 4");
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
  EXPECT_TRUE(window->cmdPass->isVisible());

  // An opening that finds no cell in its tries is a pass: no disc goes down.
  ScriptedRandom none{0.0};
  for (int i = 0; i < 151; ++i) none.push(0.0);  // always the corner, never legal
  start(1, 1, 1, &none);
  EXPECT_EQ(fake.log, kStartSounds + QStringList({"wait 1", "wait 2"}));
  EXPECT_EQ(messagesAtWaits, QStringList({"\rComputer's\rTurn", "\rComputer\rPasses"}));
  EXPECT_EQ(scores(), "2 2");
  EXPECT_EQ(window->game().DiscCount[1] + window->game().DiscCount[2], 4);
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
  EXPECT_EQ(window->game().Turn, 1);
}

TEST_F(ReverseWindow, PassShowsOnlyWhileAPersonIsToMoveAndTheComputerSaysWhenItPasses) {
  app::Settings.RevPlayers = 1;
  window = open<frmRev>(games::kReverseGame);
  EXPECT_FALSE(window->cmdPass->isVisible()) << "hidden at load";

  // At "Easiest" the computer's tries all draw the corner, which is never legal: it passes.
  ScriptedRandom random{0.0};
  for (int i = 0; i < 151; ++i) random.push(0.0);
  start(1, 1, 0, &random);
  EXPECT_TRUE(window->cmdPass->isVisible());
  fake.log.clear();
  QTest::mouseClick(window->cmdPass, Qt::LeftButton);
  EXPECT_EQ(fake.log, QStringList({"wait 1", "wait 2"}));
  EXPECT_EQ(messagesAtWaits, QStringList({"\rComputer's\rTurn", "\rComputer\rPasses"}));
  EXPECT_EQ(passAtWaits, std::vector<bool>({false, false}));
  // Both passed, and the game goes on.
  EXPECT_TRUE(window->GameRunning());
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
  EXPECT_TRUE(window->cmdPass->isVisible());
  EXPECT_EQ(window->game().Turn, 1);
  EXPECT_EQ(scores(), "2 2");

  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_FALSE(window->cmdPass->isVisible()) << "hidden at the end";

  // Two players: for each of them, and a pass changes sides without a word.
  start(2, 4, 1);
  EXPECT_TRUE(window->cmdPass->isVisible());
  fake.log.clear();
  QTest::mouseClick(window->cmdPass, Qt::LeftButton);
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(window->lblMessage->text(), "\rPlayer 2's Turn\rClick Grid");
  EXPECT_TRUE(window->cmdPass->isVisible());
}

TEST_F(ReverseWindow, EndAndStopNameTheLeader) {
  struct Case {
    const char* name;
    int players;
    std::vector<Cell> clicks;
    bool stop;
    const char* text;
  };
  const Case cases[] = {
      {"stopped at the start", 2, {}, true, "\rGame Stopped\rIt's A Draw!"},
      {"stopped with Player 2 ahead",
       2,
       {{3, 4}, {5, 3}, {2, 4}, {3, 6}},
       true,
       "\rGame Stopped\rPlayer 2 Wins!"},
      {"stopped with you ahead, the computer having passed",
       1,
       {{3, 4}},
       true,
       "\rGame Stopped\rYou Win!"},
      {"Player 2 wiped out", 2, {{3, 4}, {6, 6}, {7, 7}}, false, "\rGame Over\rPlayer 1 Wins!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Against the computer at "Easiest": every try draws the corner, so it passes.
    ScriptedRandom random{};
    for (int i = 0; i < 152; ++i) random.push(0.0);
    start(c.players, 1, 0, &random);
    fake.log.clear();
    for (const Cell& cell : c.clicks) click(cell);
    if (c.stop) {
      fake.log.clear();
      QTest::mouseClick(window->cmdExit, Qt::LeftButton);
      EXPECT_TRUE(fake.log.isEmpty());
    } else {
      // The last move sounds only the fanfare, after the text.
      EXPECT_EQ(fake.log, QStringList({"sound skrplunk.wav wait", "sound skrplunk.wav wait",
                                       "sound tada.wav wait"}));
    }
    EXPECT_FALSE(window->GameRunning());
    EXPECT_FALSE(window->cmdPass->isVisible());
    EXPECT_EQ(window->lblMessage->text(), c.text);
  }
}

TEST_F(ReverseWindow, ARepaintShowsTheBoardOfTheGame) {
  start(2);
  click({3, 4});
  click({3, 3});
  const QImage shot = window->grab().toImage();
  const QColor background = window->palette().color(QPalette::Window);
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 8; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
      const QPoint centre = middle({r, c});
      switch (window->game().at(r, c)) {
        case 0:
          EXPECT_EQ(pixel(shot, centre), background);
          break;
        case 1:
          EXPECT_EQ(pixel(shot, centre), QColor(Qt::red));
          break;
        default:
          EXPECT_EQ(pixel(shot, centre), QColor(Qt::blue));
          break;
      }
    }
  }
  EXPECT_EQ(pixel(shot, {6465 + 215, 240 + 215}), QColor(Qt::red)) << "the key";
  EXPECT_EQ(pixel(shot, {6480 + 215, 720 + 215}), QColor(Qt::blue));
  EXPECT_TRUE(window->accessibleDescription().endsWith("Red 3, blue 3"));
}

}  // namespace

TEST_F(ReverseWindow, KeysPlayACellAsAClickAndPassIsReachedByTabAndKeepsTheFocus) {
  window = open<frmRev>(games::kReverseGame);
  // Before the first game the counts are those their boxes show.
  EXPECT_EQ(scores(), "2 2");
  EXPECT_TRUE(window->accessibleDescription().startsWith("Row 1: empty; Row 2: empty;"));
  EXPECT_TRUE(window->accessibleDescription().endsWith(". Red 2, blue 2"));

  // At "Easiest" the computer's tries all draw the corner, never legal: it always passes.
  ScriptedRandom forClicks{};
  ScriptedRandom forKeys{};
  for (ScriptedRandom* random : {&forClicks, &forKeys})
    for (int i = 0; i < 400; ++i) random->push(0.0);
  start(1, 1, 0, &forClicks);
  click({3, 4});
  QTest::mouseClick(window->cmdPass, Qt::LeftButton);
  const QStringList byClicks = fake.log;

  start(1, 1, 0, &forKeys);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board);
  ASSERT_EQ(board->cellCount(), 64);
  for (Qt::Key key :
       {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
    QTest::keyClick(board, key);
  EXPECT_EQ(board->cellName(board->current()), "Row 3, column 4, empty");
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(board->cellName(board->current()), "Row 3, column 4, red disc");
  EXPECT_EQ(board->cellName(27), "Row 4, column 4, red disc") << "turned";
  EXPECT_EQ(board->cellName(28), "Row 4, column 5, red disc");

  // Pass is the next stop; while the computer moves the board holds the focus, not Stop.
  QTest::keyClick(board, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window->cmdPass);
  QList<QWidget*> focusAtWaits;
  onWait = [&] { focusAtWaits << QApplication::focusWidget(); };
  QTest::keyClick(window->cmdPass, Qt::Key_Space);
  EXPECT_EQ(focusAtWaits, (QList<QWidget*>{board, board}));
  EXPECT_EQ(QApplication::focusWidget(), window->cmdPass);
  EXPECT_EQ(fake.log, byClicks);
}
