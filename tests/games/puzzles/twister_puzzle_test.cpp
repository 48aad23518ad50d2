// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/twister_puzzle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::GridOfSize;
using games::PivotNear;
using games::PuzzleGrid;
using games::Turn;
using games::TwistColours;
using games::TwisterPuzzle;
using testing_support::ScriptedRandom;

// Rows top to bottom, separated by slashes; numbers above 9 as letters from 'a'.
std::string rows(const TwisterPuzzle& puzzle) {
  std::string text;
  for (int r = 1; r <= puzzle.Grid().rows; ++r) {
    if (r > 1) text += '/';
    for (int c = 1; c <= puzzle.Grid().columns; ++c) {
      const int v = puzzle.At(r, c);
      text += char(v < 10 ? '0' + v : 'a' + v - 10);
    }
  }
  return text;
}

// A board whose cells are numbered 1..n row by row, so that every piece can be followed.
TwisterPuzzle numbered(const PuzzleGrid& grid) {
  TwisterPuzzle puzzle(grid, 0);
  TwistColours board{};
  for (int r = 1; r <= grid.rows; ++r)
    for (int c = 1; c <= grid.columns; ++c)
      board[std::size_t(r)][std::size_t(c)] = (r - 1) * grid.columns + c;
  puzzle.SetBoard(board);
  return puzzle;
}

// Draws for one scrambling turn: a pivot of `pivots`, then the direction.
void pushTurn(ScriptedRandom& random, int pivot, int pivots, int direction) {
  random.push((pivot + 0.5) / pivots);
  random.push(direction > 0 ? 0.25 : 0.75);
}

TEST(TwisterPuzzleModel, PatternsAtEverySize) {
  struct Case {
    int pattern, size;
    std::string rows;
  };
  const Case cases[] = {
      {0, 0, "111/222"},
      {1, 1, "123/123/123"},
      {2, 2, "1122/2211/1122"},
      {2, 3, "1122/1122/3344/3344"},
      {3, 1, "123/234/345"},
      {3, 3, "1122/3344/5566/7788"},
      {4, 0, "123/456"},
      {4, 1, "112/123/233"},
      {4, 3, "1234/2345/3456/4567"},
  };
  for (const Case& c : cases) {
    const TwisterPuzzle puzzle(GridOfSize(c.size), c.pattern);
    EXPECT_EQ(rows(puzzle), c.rows) << c.pattern << " " << c.size;
    EXPECT_TRUE(puzzle.Solved());
  }
}

TEST(TwisterPuzzleModel, GeometryCentresThePieces) {
  struct Case {
    int size, width;
    double margin;
    int s, x0, y0;
  };
  const Case cases[] = {
      {0, 391, 1, 98, 48, 98},  // 97.75 and 97.5 round up, 48.5 down to the even 48
      {3, 391, 1, 78, 40, 40},  // 78.2
      {1, 121, 0.5, 35, 8, 8},  // the finished picture
      {2, 121, 0.5, 27, 6, 20},
  };
  for (const Case& c : cases) {
    const auto g = games::TwistGeometryFor(GridOfSize(c.size), c.width, c.width, c.margin);
    EXPECT_EQ(g.s, c.s) << c.size;
    EXPECT_EQ(g.x0, c.x0) << c.size;
    EXPECT_EQ(g.y0, c.y0) << c.size;
  }
}

// Every pivot of every size, both ways: each piece of the block goes to the place its centre
// reaches turned a quarter about the pivot, the rest stay, and the opposite turn undoes it.
TEST(TwisterPuzzleModel, AQuarterTurnEachWayOnEveryPivot) {
  for (int size = 0; size < 4; ++size) {
    const PuzzleGrid grid = GridOfSize(size);
    const int pivots = (grid.rows - 1) * (grid.columns - 1);
    EXPECT_EQ(TwisterPuzzle(grid).Pivots(), pivots);
    for (int k = 0; k < pivots; ++k) {
      const int a = k / (grid.columns - 1) + 1, b = k % (grid.columns - 1) + 1;
      for (int direction : {1, -1}) {
        const TwisterPuzzle before = numbered(grid);
        TwisterPuzzle after = before;
        after.Apply({k, direction});
        for (int r = 1; r <= grid.rows; ++r) {
          for (int c = 1; c <= grid.columns; ++c) {
            int toR = r, toC = c;
            if ((r == a || r == a + 1) && (c == b || c == b + 1)) {
              // Twice the centre's offset from the pivot, y pointing down the screen.
              const int dx = 2 * (c - b) - 1, dy = 2 * (r - a) - 1;
              const int nx = direction > 0 ? dy : -dy, ny = direction > 0 ? -dx : dx;
              toC = b + (nx + 1) / 2;
              toR = a + (ny + 1) / 2;
            }
            EXPECT_EQ(after.At(toR, toC), before.At(r, c))
                << "size " << size << " pivot " << k << " direction " << direction;
          }
        }
        after.Apply({k, -direction});
        EXPECT_EQ(rows(after), rows(before)) << "size " << size << " pivot " << k;
      }
    }
  }
  // Written out, so the sense of a turn is plain to see.
  TwisterPuzzle six = numbered(GridOfSize(0));
  six.Apply({0, 1});
  EXPECT_EQ(rows(six), "253/146");
  six = numbered(GridOfSize(0));
  six.Apply({1, -1});
  EXPECT_EQ(rows(six), "152/463");
  TwisterPuzzle sixteen = numbered(GridOfSize(3));
  sixteen.Apply({8, 1});
  EXPECT_EQ(rows(sixteen), "1234/5678/9acg/debf");
}

TEST(TwisterPuzzleModel, AClickCountsOnlyStrictlyNearAPivot) {
  const PuzzleGrid grid = GridOfSize(0);  // two pivots, both on row line 1
  struct Case {
    int dx, dy, pivot;
  };
  const Case cases[] = {
      {100, 100, 0}, {81, 119, 0}, {80, 100, -1},  {120, 100, -1}, {100, 80, -1},
      {200, 100, 1}, {219, 81, 1}, {300, 100, -1}, {200, 200, -1}, {150, 100, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PivotNear(grid, 100, c.dx, c.dy), c.pivot) << c.dx << "," << c.dy;
  EXPECT_EQ(PivotNear(GridOfSize(3), 100, 300, 300), 8) << "the last of nine";
}

TEST(TwisterPuzzleModel, ScrambleDrawsAPivotThenADirectionForEachTurn) {
  TwisterPuzzle puzzle(GridOfSize(0), 0);
  ScriptedRandom random{};
  const std::vector<Turn> turns{{1, -1}, {0, 1}, {0, 1}, {1, 1}, {0, -1}};
  for (const Turn& t : turns) pushTurn(random, t.pivot, 2, t.direction);
  EXPECT_EQ(puzzle.Scramble(0, random), turns);
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(puzzle.ScrambleCount(), 5);
  EXPECT_EQ(puzzle.MoveCount(), 0);
  EXPECT_FALSE(puzzle.Solved());

  // Each difficulty adds ten turns.
  for (int diff = 1; diff < 4; ++diff) {
    TwisterPuzzle bigger(GridOfSize(3), 3);
    for (int l = 0; l < 10 * diff + 5; ++l) pushTurn(random, l % 9, 9, l % 2 ? 1 : -1);
    EXPECT_EQ(bigger.Scramble(diff, random).size(), std::size_t(10 * diff + 5));
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(TwisterPuzzleModel, APassThatEndsFinishedIsMadeAgain) {
  // The top-left block of this pattern is one colour: turning it changes nothing.
  TwisterPuzzle puzzle(GridOfSize(3), 2);
  ScriptedRandom random{};
  for (int l = 0; l < 5; ++l) pushTurn(random, 0, 9, l % 2 ? 1 : -1);
  const std::vector<Turn> second{{1, 1}, {0, 1}, {0, -1}, {0, 1}, {0, 1}};
  for (const Turn& t : second) pushTurn(random, t.pivot, 9, t.direction);
  EXPECT_EQ(puzzle.Scramble(0, random), second);
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(puzzle.ScrambleCount(), 5) << "the second pass takes the first one's place";
  EXPECT_FALSE(puzzle.Solved());
}

TEST(TwisterPuzzleModel, TheReplayUndoesThePlayersTurnsThenTheScramble) {
  TwisterPuzzle puzzle(GridOfSize(1), 4);
  ScriptedRandom random{};
  const std::vector<Turn> scramble{{0, 1}, {3, -1}, {1, 1}, {2, 1}, {3, 1}};
  for (const Turn& t : scramble) pushTurn(random, t.pivot, 4, t.direction);
  puzzle.Scramble(0, random);
  for (const Turn& t : std::vector<Turn>{{2, -1}, {2, 1}, {1, -1}}) {
    puzzle.Record(t);
    puzzle.Apply(t);
  }
  EXPECT_EQ(puzzle.MoveCount(), 3);

  puzzle.StartReplay();
  EXPECT_EQ(puzzle.Countdown(), 8);
  std::vector<Turn> undone;
  Turn turn;
  while (puzzle.NextReplay(turn)) {
    undone.push_back(turn);
    puzzle.Apply(turn);
  }
  const std::vector<Turn> expected{{1, 1},  {2, -1}, {2, 1}, {3, -1},
                                   {2, -1}, {1, -1}, {3, 1}, {0, -1}};
  EXPECT_EQ(undone, expected);
  EXPECT_TRUE(puzzle.Solved());
  EXPECT_EQ(rows(puzzle), "112/123/233");
}

TEST(TwisterPuzzleModel, LikeColoursCanMatchBeforeTheReplayIsSpent) {
  // The top-left block is one colour, so only the last scrambling turn shows.
  TwisterPuzzle puzzle(GridOfSize(3), 2);
  ScriptedRandom random{};
  for (const Turn& t : std::vector<Turn>{{0, 1}, {0, 1}, {0, -1}, {0, 1}, {1, 1}})
    pushTurn(random, t.pivot, 9, t.direction);
  puzzle.Scramble(0, random);
  puzzle.StartReplay();
  Turn turn;
  ASSERT_TRUE(puzzle.NextReplay(turn));
  EXPECT_EQ(turn, (Turn{1, -1}));
  puzzle.Apply(turn);
  EXPECT_TRUE(puzzle.Solved());
  EXPECT_EQ(puzzle.Countdown(), 4) << "four turns are left that need not be made";
}

}  // namespace
