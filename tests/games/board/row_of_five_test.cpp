// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/row_of_five.h"

#include <gtest/gtest.h>

#include <string>

#include "support/board_text.h"
#include "support/scripted_random.h"

namespace {

using games::RowOfFive;
using testing_support::ScriptedRandom;
using WinLine = RowOfFive::WinLine;

// A grid written as eight rows from the top, '.' empty, 'x' side 1, 'o' side 2.
RowOfFive grid(const std::string& rows) {
  RowOfFive game;
  testing_support::readBoard(rows, [&](int c, int r, int side) {
    // Discs are written straight into Cells instead of being played, so Turn and everything else
    // stay as the default game has them; PieceCount is raised by hand so the 64-disc full-grid end
    // still counts right.
    game.Cells[std::size_t(RowOfFive::index(c, r))] = static_cast<std::int16_t>(side);
    ++game.PieceCount;
  });
  return game;
}

// A full grid without three of a side in any line.
constexpr const char* kNoFive =
    "xxooxxoo ooxxooxx xxooxxoo ooxxooxx xxooxxoo ooxxooxx xxooxxoo ooxxooxx";

// Column first, then row, the order that index, at, PlaceDisc and CheckFive take.
struct Cell {
  int column, row;
};

TEST(RowOfFiveCells, RunFromTheBottomRowUpAndEveryWalkMeetsTheBorder) {
  // Rows are numbered from the bottom with a stride of 10: column 1 of row 8 is 12 and column 1 of
  // row 1 is 82, that is 12 + 7 × 10.
  EXPECT_EQ(RowOfFive::index(1, 8), 12);
  EXPECT_EQ(RowOfFive::index(8, 8), 19);
  EXPECT_EQ(RowOfFive::index(1, 1), 82);
  EXPECT_EQ(RowOfFive::index(8, 1), 89);
  const RowOfFive game;
  int playing = 0;
  // Every index from 1 to 100 is either a border cell or one of the 64 playing cells, and for each
  // playing cell columnOf and rowOf give back what index was built from.
  for (int e = 1; e <= 100; ++e) {
    if (game.Cells[std::size_t(e)] == RowOfFive::kBorder) continue;
    ++playing;
    const int c = RowOfFive::columnOf(e);
    const int r = RowOfFive::rowOf(e);
    ASSERT_EQ(RowOfFive::index(c, r), e);
    // With the stride of 10, a step of 1 runs along a row, 10 goes one row up, 9 up and to the
    // left, and 11 up and to the right, so these four steps cover every line a five can lie on.
    for (int step : {1, 9, 10, 11}) {
      // The empty cells run on to a border cell inside 1..100 in both directions.
      int f = e;
      while (game.Cells[std::size_t(f)] == 0) f += step;
      // On an empty grid each walk stops at a border cell without leaving 1 to 100, so the border
      // cells alone bound a scan outward from any cell.
      EXPECT_LE(f, 100);
      int b = e;
      while (game.Cells[std::size_t(b)] == 0) b -= step;
      EXPECT_GE(b, 1);
    }
  }
  EXPECT_EQ(playing, 64);
}

TEST(RowOfFiveCheck, FindsTheLongestLineWithTheEndCellOfItsRun) {
  struct Case {
    const char* name;
    const char* rows;  // side 1 puts its disc at `at` last
    Cell at;
    int result;
    // The direction (1 row, 2 diagonal rising to the left, 3 column, 4 diagonal rising to the
    // right), then the cell at the run's end in the increasing-index direction: the right end of a
    // row, the top of a column, the upper end of a diagonal.
    WinLine line;
  };
  const Case cases[] = {
      {"row, new disc at the right",
       "........ ........ ........ ........ .xxxx... ........ "
       "........ ........",
       {6, 5},
       1,
       {1, 6, 5}},
      {"row, new disc at the left",
       "........ ........ ........ ........ ..xxxx.. ........ "
       "........ ........",
       {2, 5},
       1,
       {1, 6, 5}},
      {"diagonal rising to the left, new disc in the middle",
       "........ ........ .x...... ..x..... ........ ....x... .....x.. ........",
       {4, 5},
       1,
       {2, 2, 3}},
      {"column, new disc at the bottom",
       "........ ........ ........ ...x.... ...x.... ...x.... ...x.... ........",
       {4, 8},
       1,
       {3, 4, 4}},
      {"diagonal rising to the right, new disc lowest",
       "........ ........ .....x.. ....x... ...x.... ..x..... ........ ........",
       {2, 7},
       1,
       {4, 6, 3}},
      {"six on a row by filling a gap",
       "........ ........ xxx.xx.. ........ ........ ........ "
       "........ ........",
       {4, 3},
       1,
       {1, 6, 3}},
      {"six up a column by filling a gap",
       "........ ........ ......x. ......x. ......x. ........ ......x. ......x.",
       {7, 6},
       1,
       {3, 7, 3}},
      {"five on a row and on a column: the row, the earlier line",
       "........ ........ ........ xxxx.... ....x... ....x... ....x... ....x...",
       {5, 4},
       1,
       {1, 5, 4}},
      {"a later line strictly longer replaces the row",
       "........ ........ ....x... xxxx.... ....x... ....x... ....x... ....x...",
       {5, 4},
       1,
       {3, 5, 3}},
      {"four go on, the longest line kept",
       "........ ........ ........ ........ .xxx.... "
       "........ ........ ........",
       {5, 5},
       0,
       {1, 5, 5}},
      {"another side's disc breaks the run",
       "........ ........ ........ ........ xxoxx... "
       "........ ........ ........",
       {6, 5},
       0,
       {1, 6, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RowOfFive game = grid(c.rows);
    // grid leaves Turn alone, and PlaceDisc takes no side, so the side to move is set here.
    game.Turn = 1;
    game.PlaceDisc(c.at.column, c.at.row);
    EXPECT_EQ(game.CheckFive(c.at.column, c.at.row), c.result);
    // The longest line is recorded even when nothing wins, and of two equal lengths the row, found
    // first, is kept.
    EXPECT_EQ(game.winLine, c.line);
  }
}

TEST(RowOfFiveCheck, TheSixtyFourthDiscEndsTheGameWithFiveOrWithAFullGrid) {
  std::string rows = kNoFive;
  // Emptying the top-left cell leaves 63 discs, so the x put back there is the 64th and fills the
  // grid without making a line.
  rows[0] = '.';
  RowOfFive full = grid(rows);
  full.running = true;
  full.Turn = 1;
  full.PlaceDisc(1, 1);
  full.EndMove(1, 1);
  EXPECT_EQ(full.PieceCount, 64);
  EXPECT_EQ(full.GameResult, RowOfFive::kGridFull);
  EXPECT_FALSE(full.running);

  // The bottom row made five by the last disc.
  rows = kNoFive;
  // Row 8 becomes o, o, a gap at column 3, x in columns 4 to 7, then o; the disc at (3, 8) is the
  // 64th and makes five in columns 3 to 7, and the five is the result rather than a full grid.
  rows.replace(rows.size() - 8, 8, "oo.xxxxo");
  RowOfFive five = grid(rows);
  five.running = true;
  five.Turn = 1;
  five.PlaceDisc(3, 8);
  five.EndMove(3, 8);
  EXPECT_EQ(five.GameResult, 1);
  EXPECT_EQ(five.winLine, (WinLine{1, 7, 8}));
}

TEST(RowOfFiveCheck, AMoveThatEndsNothingPassesTheTurn) {
  RowOfFive game;
  // With two players side 1 moves first, so the disc at (4, 4) is side 1's.
  game.NewGame({.players = 2});
  game.PlaceDisc(4, 4);
  game.EndMove(4, 4);
  EXPECT_TRUE(game.running);
  EXPECT_EQ(game.Turn, 2);
  EXPECT_EQ(game.at(4, 4), 1);
}

// The computer's choice at "Difficult": one draw for the chance, then the passes; draws after
// the first are for the index fallback.
TEST(RowOfFiveComputer, TakesItsFiveThenBlocksThenLengthensItsOwnRun) {
  struct Case {
    const char* name;
    const char* rows;
    std::initializer_list<double> draws;
    Cell expected;  // {0, 0}: concedes
  };
  // The computer plays 'o' against 'x'. In the fallback cases a draw of 0.0 lands on index 13, (2,
  // 8), and 0.6 on index 59, (8, 4); 7.2/77 lands on a border index and is drawn again.
  const Case cases[] = {
      {"its own five, though the person has four",
       "xxxx.... ........ ........ ........ ........ ........ ........ oooo....",
       {0.5},
       {5, 8}},
      {"blocks the person's pair before lengthening its own three, first in visiting order",
       "........ ........ ....xx.. ........ ........ ........ ........ ooo.....",
       {0.5},
       {4, 3}},
      {"blocks the longest of the person's runs",
       "........ .xx..... ........ ........ ....xxx. ........ ........ ........",
       {0.5},
       {4, 5}},
      {"lengthens its own pair when the person has none",
       "........ ........ ........ ........ ..oo.... ........ ........ .......x",
       {0.5},
       {2, 5}},
      {"the cell joining two pairs before an earlier cell joining one",
       "........ ........ ........ ........ ........ .xx..... ...x.... ...x....",
       {0.5},
       {4, 6}},
      {"no pair anywhere: an index drawn, a border index drawn again",
       "........ ........ ........ ...x.... ........ ........ ........ ........",
       {0.5, 7.2 / 77, 0.0},
       {2, 8}},
      {"no pair anywhere: an occupied cell drawn again",
       "........ ........ ........ ........ ........ ........ ........ .x......",
       {0.5, 0.0, 0.6},
       {8, 4}},
      {"a full grid: ninety-nine index draws, then it concedes", kNoFive, {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RowOfFive game = grid(c.rows);
    // A chance of 0 keeps the first draw, 0.5, from choosing a random move, so each case goes
    // through the scoring passes.
    game.RandomMoveChance = 0.0f;
    ScriptedRandom random(c.draws);
    // The full grid gets its draws here: the chance, then 99 index draws that all find cells
    // taken, after which 0 is returned.
    if (c.expected.column == 0) {
      random.push(0.5);
      for (int i = 0; i < 99; ++i) random.push(0.0);
    }
    const int e = game.ChooseMove(random);
    if (c.expected.column == 0) {
      EXPECT_EQ(e, 0);
    } else {
      EXPECT_EQ(RowOfFive::columnOf(e), c.expected.column);
      EXPECT_EQ(RowOfFive::rowOf(e), c.expected.row);
    }
    // The number of draws used is part of what is checked: a leftover or missing draw means a
    // different path was taken.
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(RowOfFiveComputer, ALineCountedBeforeTheLongestRoseAtTheSameCellStillCounts) {
  // Side 1's runs: at (4, 8), visited early, a pair on its row and then a three up its column;
  // at (4, 4) and (8, 4), visited later, two threes each. The pair counted before the three
  // raised the longest, so (4, 8) scores 2 as well and, being first, is kept.
  const RowOfFive game =
      grid("........ ........ ........ ....xxx. ...x...x ...x...x ...x...x .xx.....");
  // index(4, 8) is 15, against 55 for (4, 4) and 59 for (8, 4).
  EXPECT_EQ(game.ScoringPass(1, 2), RowOfFive::index(4, 8));
}

TEST(RowOfFiveComputer, ARandomCellDrawsRowThenColumnAndConcedesAfterAHundredTries) {
  RowOfFive game = grid("........ ........ ..x..... ........ ........ ........ ........ ........");
  game.RandomMoveChance = 1.0f;
  // Row Int(0.3 × 8) + 1 = 3 and column 3: taken; then row 3, column Int(0.6 × 8) + 1 = 5.
  ScriptedRandom random{0.99, 0.3, 0.3, 0.3, 0.6};
  const int e = game.ChooseMove(random);
  EXPECT_EQ(RowOfFive::columnOf(e), 5);
  EXPECT_EQ(RowOfFive::rowOf(e), 3);
  EXPECT_EQ(random.left(), 0u);

  RowOfFive full = grid(kNoFive);
  full.RandomMoveChance = 1.0f;
  ScriptedRandom tries{0.0};
  // With a chance of 1.0 the first draw, 0.0, picks the random move; the 200 draws of 0.5 make 100
  // row-and-column tries, each on (5, 5) and so on a taken cell of the full grid, and 0 then means
  // the computer concedes.
  for (int i = 0; i < 200; ++i) tries.push(0.5);
  EXPECT_EQ(full.ChooseMove(tries), 0);
  EXPECT_EQ(tries.left(), 0u);
}

TEST(RowOfFiveComputer, OpensOnOneOfTwelveCellsNearTheCentreWithOneDraw) {
  const Cell table[12] = {{3, 6}, {4, 6}, {3, 5}, {4, 5}, {5, 5}, {6, 5},
                          {3, 4}, {4, 4}, {5, 4}, {6, 4}, {5, 3}, {6, 3}};
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    RowOfFive game;
    game.NewGame({.players = 1, .difficulty = 1, .computerFirst = true});
    // (k + 0.5) / 12 lies in the middle of the k-th twelfth of the range, so each k picks table
    // entry k.
    ScriptedRandom random{(k + 0.5) / 12};
    const int e = game.ComputerMove(random);
    EXPECT_EQ(RowOfFive::columnOf(e), table[k].column);
    EXPECT_EQ(RowOfFive::rowOf(e), table[k].row);
    EXPECT_EQ(random.left(), 0u) << "no chance draw for the opening";
  }
}

}  // namespace
