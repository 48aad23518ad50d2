// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/row_of_five_window.h"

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
#include "ui/controls/line.h"
#include "ui/controls/shape.h"
#include "ui/twips.h"

namespace {

using games::frmFive;
using games::RowOfFive;
using testing_support::SameDraw;
using testing_support::ScriptedRandom;

// Column first, then row, as RowOfFive::at takes them.
struct Cell {
  int column, row;
};

// The middle of a cell, in twips.
QPoint middle(Cell cell) {
  // The grid starts 120 twips from the left and 240 from the top with 600-twip cells, so (1, 1) is
  // centred at (420, 540) and (8, 8) at (4620, 4740).
  return {120 + 600 * (cell.column - 1) + 300, 240 + 600 * (cell.row - 1) + 300};
}

// The draws that put the computer's disc on (column, row) at "Easiest": the chance, the row,
// the column.
void randomCell(ScriptedRandom& random, Cell cell) {
  // The first draw is the chance; 0.0 sends the computer at "Easiest" to a random cell.
  random.push(0.0);
  // (row − 0.5) / 8 falls in the middle of that row's eighth: row 8 draws 7.5 / 8, and Int(7.5 / 8
  // × 8) + 1 is 8.
  random.push((cell.row - 0.5) / 8);
  random.push((cell.column - 0.5) / 8);
}

// One window is kept across calls to start, so a test can play several games in turn; each start
// swaps in the scripted draws and clears the recorded messages.
class RowOfFiveWindow : public testing_support::GameWindowTest {
 protected:
  // Opens the window with these options and starts a game; the log starts with New Game.
  frmFive* start(int players, int difficulty = 4, int first = 0, app::Random* draws = nullptr) {
    if (!window) {
      window = open<frmFive>(games::kRowOfFiveGame);
      // Set once with the window: at every wait the message on show is recorded, which is how the
      // tests see "Computer's Turn" during the computer's pause.
      fake.onWait = [this](double) { messagesAtWaits << message(); };
    }
    // The draws go in before New Game, since a computer that begins draws its opening during it.
    if (draws != nullptr) window->useRandom(*draws);
    messagesAtWaits.clear();
    newGame(window, players, difficulty, first);
    return window;
  }
  void click(Cell cell) {
    const QPoint at = middle(cell);
    window->MouseDownTw(at.x(), at.y());
  }
  void play(std::initializer_list<Cell> cells) {
    for (const Cell& c : cells) click(c);
  }

  QPointer<frmFive> window;
  QStringList messagesAtWaits;
};

TEST_F(RowOfFiveWindow, ClicksChooseTheCellBetweenTheGridLines) {
  struct Case {
    int x, y;
    Cell cell;  // {0, 0}: ignored
  };
  // A cell takes the points past its left and top grid lines up to and including its right and
  // bottom ones: x 720 is still column 1 and 721 is column 2, while x 120 and y 240 lie on the
  // outer lines and are ignored, as are 4921 and 5041 beyond the last.
  const Case cases[] = {
      {120, 500, {0, 0}},  {121, 500, {1, 1}},   {720, 840, {1, 1}},
      {721, 841, {2, 2}},  {4920, 5040, {8, 8}}, {4921, 3000, {0, 0}},
      {3000, 240, {0, 0}}, {3000, 241, {5, 1}},  {3000, 5041, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y);
    start(2);
    window->MouseDownTw(c.x, c.y);
    // A click inside the grid puts down exactly one disc; an ignored click puts down none and logs
    // nothing.
    ASSERT_EQ(window->game().PieceCount, c.cell.column == 0 ? 0 : 1);
    if (c.cell.column != 0) {
      EXPECT_EQ(window->game().at(c.cell.column, c.cell.row), 1);
    } else {
      EXPECT_TRUE(fake.log.isEmpty());
    }
  }

  // The mouse itself, in pixels, any button.
  start(2);
  // Any mouse button plays: the right button here, at the pixel point ui::pointTw gives for the
  // middle of (3, 7).
  QTest::mousePress(window, Qt::RightButton, {},
                    ui::pointTw(middle({3, 7}).x(), middle({3, 7}).y()));
  EXPECT_EQ(window->game().at(3, 7), 1);

  // No game running: nothing.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  fake.log.clear();
  click({4, 4});
  EXPECT_EQ(window->game().PieceCount, 1);
  EXPECT_TRUE(fake.log.isEmpty());
}

TEST_F(RowOfFiveWindow, AnOccupiedCellIsRefusedAndTheSameSideChoosesAgain) {
  // Even with first set to 1, a two-player game starts with Player 1.
  start(2, 4, 1);
  EXPECT_EQ(window->lblMessage->text(), "\rPlayer 1's Turn\rClick Grid") << "Player 1 begins";
  play({{4, 4}});
  EXPECT_EQ(fake.log, QStringList{"sound zipecho.wav wait"});
  EXPECT_EQ(window->lblMessage->text(), "\rPlayer 2's Turn\rClick Grid");
  fake.log.clear();
  // Clicking the same cell again is refused with a sound, and the turn stays with Player 2.
  play({{4, 4}});
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
  EXPECT_EQ(window->game().PieceCount, 1);
  EXPECT_EQ(window->game().Turn, 2);
  EXPECT_EQ(window->lblMessage->text(), "\rPlayer 2's Turn\rClick Grid");
}

TEST_F(RowOfFiveWindow, TheComputerAnswersAfterItsMessageAndASecond) {
  // No run of two after one disc: the computer draws index 13, the second bottom cell.
  ScriptedRandom random{0.5, 0.0};
  start(1, 4, 0, &random);
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
  play({{4, 4}});
  // The person's disc sounds first, then the one-second wait shows "Computer's Turn", and only
  // then does the computer's disc sound.
  EXPECT_EQ(fake.log, QStringList({"sound zipecho.wav wait", "wait 1", "sound zipecho.wav wait"}));
  EXPECT_EQ(messagesAtWaits, QStringList{"\rComputer's\rTurn"});
  EXPECT_EQ(window->game().at(4, 4), 1);
  EXPECT_EQ(window->game().at(2, 8), 2);
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
  EXPECT_EQ(window->game().Turn, 1);
  EXPECT_EQ(random.left(), 0u);

  // Beginning, it opens from its table with one draw: the seventh cell, row 4, column 3.
  ScriptedRandom opening{0.5};
  start(1, 4, 1, &opening);
  EXPECT_EQ(fake.log, QStringList({"wait 1", "sound zipecho.wav wait"}));
  EXPECT_EQ(messagesAtWaits, QStringList{"\rComputer's\rTurn"});
  EXPECT_EQ(window->game().at(3, 4), 2);
  EXPECT_EQ(window->game().PieceCount, 1);
  EXPECT_EQ(window->lblMessage->text(), "\rYour Turn\rClick Grid");
}

TEST_F(RowOfFiveWindow, EveryEndShowsItsTextThenTheFanfare) {
  // youWin gives the computer four discs along row 8 while the person completes row 1;
  // computerWins gives it five, so its fifth completes row 8 after the person's scattered clicks.
  ScriptedRandom youWin{};
  for (int c = 1; c <= 4; ++c) randomCell(youWin, {c, 8});
  ScriptedRandom computerWins{};
  for (int c = 1; c <= 5; ++c) randomCell(computerWins, {c, 8});
  // Every draw of 0.99 lands on column 8 of row 8: the first answer goes there, every later try
  // finds it taken, and the second answer concedes.
  SameDraw corner(0.99);  // "Easiest" always on (8, 8): taken after its first disc
  std::vector<Cell> full;
  const char* kNoFive = "xxooxxooooxxooxxxxooxxooooxxooxxxxooxxooooxxooxxxxooxxooooxxooxx";
  std::vector<Cell> xs, os;
  // Character i is column i % 8 + 1 of row i / 8 + 1, reading the 64 characters from the top left.
  for (int i = 0; i < 64; ++i) (kNoFive[i] == 'x' ? xs : os).push_back({i % 8 + 1, i / 8 + 1});
  // Alternating gives Player 1 the 32 x cells and Player 2 the 32 o cells; as the finished pattern
  // has no three in a line, no position on the way holds a five, and the 64th click fills the
  // grid.
  for (std::size_t i = 0; i < 32; ++i) full.insert(full.end(), {xs[i], os[i]});

  struct Case {
    const char* name;
    int players, difficulty;
    app::Random* draws;
    std::vector<Cell> clicks;
    const char* text;
  };
  const Case cases[] = {
      {"Player 1",
       2,
       4,
       nullptr,
       {{1, 2}, {1, 8}, {2, 2}, {2, 8}, {3, 2}, {3, 8}, {4, 2}, {4, 8}, {5, 2}},
       "\rGame Over\rPlayer 1 Wins!"},
      {"Player 2",
       2,
       4,
       nullptr,
       {{1, 1}, {1, 8}, {3, 1}, {2, 8}, {5, 1}, {3, 8}, {7, 1}, {4, 8}, {1, 3}, {5, 8}},
       "\rGame Over\rPlayer 2 Wins!"},
      {"you", 1, 1, &youWin, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, "\rGame Over\rYou Win!"},
      {"the computer",
       1,
       1,
       &computerWins,
       {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {1, 3}},
       "\rGame Over\rComputer Wins!"},
      {"a full grid", 2, 4, nullptr, full, "\rGame Over\rBoard Full-No Winner!"},
      {"the computer concedes", 1, 1, &corner, {{1, 1}, {2, 1}}, "\rGame Over\rComputer Concedes!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.players, c.difficulty, 0, c.draws);
    for (const Cell& cell : c.clicks) click(cell);
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
    EXPECT_EQ(window->lblMessage->text(), c.text);
    ASSERT_FALSE(fake.log.isEmpty());
    // The fanfare is the last entry and appears once, after the end text is set.
    EXPECT_EQ(fake.log.back(), "sound tada.wav wait");
    EXPECT_EQ(fake.log.count("sound tada.wav wait"), 1);
    // The win line shows exactly when winner() is non-zero, so not for a full grid.
    EXPECT_EQ(window->linWin->isVisible(), window->game().winner() != 0);
    // The discs stay on show and take no more clicks.
    const int discs = window->game().PieceCount;
    // A click after the end adds no disc, whether (8, 1) is empty or not.
    click({8, 1});
    EXPECT_EQ(window->game().PieceCount, discs);
  }
}

TEST_F(RowOfFiveWindow, TheWinningLineCoversTheFiveCellsAtTheEndOfTheRun) {
  struct Case {
    const char* name;
    std::vector<Cell> five;  // Player 1's, the last one winning; Player 2 answers apart
    QPoint from, to;
  };
  const Case cases[] = {
      {"row", {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, {3120, 1140}, {120, 1140}},
      {"diagonal rising to the left",
       {{1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 3}},
       {120, 240},
       {3120, 3240}},
      {"column", {{3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}}, {1620, 240}, {1620, 3240}},
      {"diagonal rising to the right",
       {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}},
       {120, 3240},
       {3120, 240}},
      {"six in a row made by filling a gap: the five at the right",
       {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {6, 3}, {3, 3}},
       {3720, 1740},
       {720, 1740}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(2);
    // Player 2's answers stay clear of every five tried here and make no five of their own.
    const Cell answers[] = {{8, 8}, {6, 8}, {4, 8}, {2, 8}, {8, 6}};
    const Cell* answer = answers;
    for (const Cell& cell : c.five) {
      click(cell);
      // No answer follows the winning click, so five answers are enough for six clicks.
      if (window->GameRunning()) click(*answer++);
    }
    ASSERT_EQ(window->lblMessage->text(), "\rGame Over\rPlayer 1 Wins!");
    EXPECT_TRUE(window->linWin->isVisible());
    EXPECT_EQ(window->linWin->fromTw(), c.from);
    EXPECT_EQ(window->linWin->toTw(), c.to);
  }
}

TEST_F(RowOfFiveWindow, StopEndsSilentlyWithTheDiscsOnShowAndNewGameClearsThem) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(players);
    // The draws give the computer's answer in the one-player round: the chance, then index 13.
    ScriptedRandom random{0.5, 0.0};
    start(players, 4, 0, &random);
    click({4, 4});
    fake.log.clear();
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    // Stop leaves "Game Over" with no winner named, no sound and no win line, while the discs stay
    // on show.
    EXPECT_EQ(window->lblMessage->text(), "\rGame Over\r");
    EXPECT_TRUE(fake.log.isEmpty());
    EXPECT_EQ(window->game().at(4, 4), 1);
    EXPECT_FALSE(window->linWin->isVisible());
  }
  start(2);
  // New Game empties the grid that Stop left on show.
  EXPECT_EQ(window->game().PieceCount, 0);
  EXPECT_EQ(window->game().at(4, 4), 0);
}

TEST_F(RowOfFiveWindow, ARepaintShowsTheDiscsOfTheGameInTheirRings) {
  start(2);
  play({{1, 1}, {8, 8}, {4, 5}, {5, 4}});
  const QImage shot = window->grab().toImage();
  const qreal scale = shot.devicePixelRatio();
  auto pixel = [&](QPoint tw) { return shot.pixelColor(ui::pointTw(tw.x(), tw.y()) * scale); };
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r) {
      SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
      const QPoint centre = middle({c, r});
      // The disc at the centre, the yellow ring between 0.33 and 0.4 of a cell out.
      const QPoint ring = centre + QPoint(210, 0);
      switch (window->game().at(c, r)) {
        case 0:
          EXPECT_EQ(pixel(centre), QColor(Qt::white));
          break;
        case 1:
          EXPECT_EQ(pixel(centre), QColor(Qt::red));
          EXPECT_EQ(pixel(ring), QColor(Qt::yellow));
          break;
        default:
          EXPECT_EQ(pixel(centre), QColor(Qt::blue));
          EXPECT_EQ(pixel(ring), QColor(Qt::yellow));
          break;
      }
    }
  }
  // The key: a red and a blue circle.
  EXPECT_EQ(window->Shape1[0]->kind(), ui::Shape::Kind::Ellipse);
  // The key's circles sit at x 6960 in rows starting at 240 and 720; 200 twips in falls inside
  // each circle, while 10 twips in falls outside the ellipse and shows the white background.
  EXPECT_EQ(pixel({6960 + 200, 240 + 200}), QColor(Qt::red));
  EXPECT_EQ(pixel({6960 + 200, 720 + 200}), QColor(Qt::blue));
  EXPECT_EQ(pixel({6960 + 10, 720 + 10}), QColor(Qt::white)) << "the key's corner is clear";
  EXPECT_TRUE(window->accessibleDescription().contains("Row 1: red in column 1"));
  EXPECT_TRUE(window->accessibleDescription().contains("Row 8: blue in column 8"));
}

}  // namespace

TEST_F(RowOfFiveWindow, TheArrowsGoOverTheCellsAndEnterPutsADiscDownAsAClickDoes) {
  start(2);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board);
  ASSERT_EQ(board->cellCount(), 64);
  struct Step {
    Qt::Key key;
    Cell cell;  // under the cursor after the key
  };
  const Step steps[] = {
      {Qt::Key_Right, {2, 1}}, {Qt::Key_Down, {2, 2}}, {Qt::Key_Left, {1, 2}},
      {Qt::Key_Left, {8, 2}},  // round from the first column to the last
      {Qt::Key_Up, {8, 1}},    {Qt::Key_Up, {8, 8}},   {Qt::Key_Home, {1, 1}},
      {Qt::Key_End, {8, 8}},   {Qt::Key_Down, {8, 1}},
  };
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    // The cursor numbers cells in reading order from the top left, 8 × (row − 1) + column − 1,
    // unlike RowOfFive::index, which counts from the bottom row up; the steps show Left, Up and
    // Down wrapping within their row or column.
    EXPECT_EQ(board->current(), 8 * (step.cell.row - 1) + step.cell.column - 1)
        << QTest::toString(step.key);
  }
  EXPECT_EQ(board->cellName(board->current()), "Row 1, column 8, empty");

  // Enter on row 1, column 8 and Space on row 2, column 7 play what clicks there play.
  fake.log.clear();
  // Return plays Player 1 at (8, 1); Down then Left move to (7, 2), where Space plays Player 2.
  QTest::keyClick(board, Qt::Key_Return);
  QTest::keyClick(board, Qt::Key_Down);
  QTest::keyClick(board, Qt::Key_Left);
  QTest::keyClick(board, Qt::Key_Space);
  const QStringList byKeys = fake.log;
  EXPECT_EQ(window->game().at(8, 1), 1);
  EXPECT_EQ(window->game().at(7, 2), 2);
  EXPECT_EQ(board->cellName(7), "Row 1, column 8, red disc");
  EXPECT_EQ(board->cellName(14), "Row 2, column 7, blue disc");
  // Key_Enter, the keypad key, on the now occupied (7, 2) is refused as a click there would be.
  QTest::keyClick(board, Qt::Key_Enter);
  EXPECT_EQ(fake.log.mid(byKeys.size()), QStringList{"sound uhoh.wav wait"}) << "taken";

  start(2);
  fake.log.clear();
  // Clicking the same two cells in a fresh game gives the log the keys gave before the refused
  // Enter.
  play({{8, 1}, {7, 2}});
  EXPECT_EQ(fake.log, byKeys);
}
