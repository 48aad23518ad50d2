// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/drop_four.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::DropFour;
using testing_support::ScriptedRandom;
using WinLine = DropFour::WinLine;

// Drops pieces written as "x1 o2 x1": x for side 1, o for side 2, then the column.
void play(DropFour& game, const std::string& moves) {
  // Each move is one letter and one digit, so columns 1 to 9 only; the letter sets Turn before the
  // drop, so set-up strings need not alternate sides.
  std::istringstream in(moves);
  std::string move;
  while (in >> move) {
    game.Turn = move[0] == 'x' ? 1 : 2;
    const int column = move[1] - '0';
    ASSERT_FALSE(game.ColumnFull(column)) << move;
    const int row = game.DropPiece(column);
    // Every set-up move must leave the game going on, so a set-up string cannot itself hold a four
    // or fill the grid.
    ASSERT_EQ(game.CheckFour(column, row), DropFour::kGoesOn) << "set-up move " << move;
  }
}

DropFour position(const std::string& moves) {
  DropFour game;
  play(game, moves);
  return game;
}

// A game of 42 moves, sides taking turns from side 1, that fills the grid without a four.
constexpr const char* kNoFour = "746336637473574166457736351524215222121451";

TEST(DropFourDrop, ComesToRestOnThePieceBelowOrTheBottomAndKeepsBothBoardsAlike) {
  DropFour game;
  // Rows count from 1 at the top, so the first piece lands in row 6; sides alternate, 6 % 2 + 1 =
  // 1, then 5 % 2 + 1 = 2.
  for (int expected = 6; expected >= 1; --expected) {
    game.Turn = expected % 2 + 1;
    ASSERT_EQ(game.LandingRow(3), expected);
    EXPECT_EQ(game.DropPiece(3), expected);
    EXPECT_EQ(game.at(3, expected), game.Turn);
    // ScanCells is indexed 10 × row + column, so row 6, column 3 is entry 63.
    EXPECT_EQ(game.ScanCells[std::size_t(10 * expected + 3)], game.Turn);
  }
  EXPECT_TRUE(game.ColumnFull(3));
  EXPECT_FALSE(game.ColumnFull(4));
  EXPECT_EQ(game.PieceCount, 6);
}

TEST(DropFourCheck, FindsEachDirectionInOrderWithItsEndCell) {
  struct Case {
    const char* name;
    const char* setUp;
    int column;  // side 1 drops here last
    WinLine expected;
  };
  // Each expected line is the direction, numbered by the case names as 1 column, 2 row, 3 falling
  // and 4 rising diagonal, then the column and row of its end cell.
  const Case cases[] = {
      {"column: ends at the top piece", "x1 x1 x1", 1, {1, 1, 3}},
      {"row, four reached walking left", "x1 x2 x3", 4, {2, 4, 6}},
      {"row, four reached walking right", "x2 x3 x4", 1, {2, 4, 6}},
      {"five in a row: the first four counted", "x1 x2 x4 x5", 3, {2, 4, 6}},
      {"falling diagonal, new piece lowest", "o1 o1 o1 x1 o2 o2 x2 o3 x3", 4, {3, 4, 6}},
      {"falling diagonal, new piece highest", "o1 o1 o1 o2 o2 x2 o3 x3 x4", 1, {3, 4, 6}},
      {"rising diagonal, new piece highest", "x1 o2 x2 o3 o3 x3 o4 o4 o4", 4, {4, 1, 6}},
      {"rising diagonal, new piece lowest", "o2 x2 o3 o3 x3 o4 o4 o4 x4", 1, {4, 1, 6}},
      {"column and row at once: the column",
       "o1 o1 o1 x1 o2 o2 o2 x2 o3 o3 o3 x3 x4 x4 x4",
       4,
       {1, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropFour game = position(c.setUp);
    game.Turn = 1;
    const int row = game.DropPiece(c.column);
    // CheckFour answers with the side that made the four, here 1, and records the line in winLine.
    EXPECT_EQ(game.CheckFour(c.column, row), 1);
    EXPECT_EQ(game.GameResult, 1);
    EXPECT_EQ(game.winLine, c.expected);
  }
}

TEST(DropFourCheck, ThreesAndBrokenLinesGoOnAndAFullGridHasNoWinner) {
  for (const char* setUp : {"x1 x2 o3", "x1 x1 o1 x1", "o1 x2 x2 o3 o3 x3 o4 o4 o4"}) {
    SCOPED_TRACE(setUp);
    DropFour game = position(setUp);
    game.Turn = 1;
    const int row = game.DropPiece(4);
    EXPECT_EQ(game.CheckFour(4, row), DropFour::kGoesOn);
  }

  DropFour game;
  std::string moves;
  // Turns the digit string into " x7 o4 x6 …", with even indices for side 1 and odd ones for side
  // 2.
  for (std::size_t i = 0; kNoFour[i] != '\0'; ++i) {
    moves += (i % 2 == 0 ? " x" : " o");
    moves += kNoFour[i];
  }
  // Each move takes three characters, so cutting three leaves the first 41 moves.
  const std::string allButLast = moves.substr(0, moves.size() - 3);
  play(game, allButLast);
  ASSERT_EQ(game.PieceCount, 41);
  // The 42nd move has index 41, odd, so it belongs to side 2.
  game.Turn = 2;
  const int column = kNoFour[41] - '0';
  const int row = game.DropPiece(column);
  // The last piece makes no four, so the full grid is reported and winLine stays at its default.
  EXPECT_EQ(game.CheckFour(column, row), DropFour::kGridFull);
  EXPECT_EQ(game.winLine, WinLine{});
}

TEST(DropFourComputer, PatternScanPicksTheFirstPassingTestFromTheTopRowDown) {
  struct Case {
    const char* name;
    const char* setUp;
    int column;
  };
  const Case cases[] = {
      // Row 5 is scanned first but column 4 has no landing cell there; test 1 at the bottom
      // left completes the computer's own three.
      {"own three on the bottom row", "o1 o2 o3 x1 x2 x3", 4},
      {"blocks a three on its right", "x2 x3 x4", 5},
      {"blocks a three against the right edge on its left", "x5 x6 x7", 4},
      {"two in a column: on top", "x1 x1", 1},
      {"two, gap, one: the pair comes first", "x1 x2 x4", 3},
      {"three on the rising diagonal", "x1 o2 x2 o3 o3 x3 o4 o4 o4", 4},
      {"a pair high up before a three lower down", "o1 o2 o3 x5 x5", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropFour game = position(c.setUp);
    // left() of 0 afterwards shows that exactly this one value was drawn.
    ScriptedRandom random{0.5};  // the chance draw only: no fallback draw is made
    EXPECT_EQ(game.ComputerColumn(random), c.column);
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(DropFourComputer, FallbackListWeightsCellsOfferedTwice) {
  DropFour game = position("o1 x2");
  // A scan answer of 0 means no pattern matched, which sends ComputerColumn to the fallback list.
  ASSERT_EQ(game.PatternScan(), 0);
  std::array<int, 35> list{};
  // Entries are ScanCells indices: 51 is row 5, column 1, on top of o1; 63 is row 6, column 3.
  const int n = game.FallbackCandidates(list);
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + n),
            (std::vector<int>{51, 52, 63, 52, 51}));

  // One draw picks the entry, Int(draw × 5) + 1: columns 1 and 2 twice as often as 3.
  const std::pair<double, int> draws[] = {{0.0, 1}, {0.2, 2}, {0.4, 3}, {0.6, 2}, {0.8, 1}};
  for (const auto& [draw, column] : draws) {
    // The first value picks the list entry and 0.5 is the chance draw that follows it; for example
    // 0.6 gives Int(3.0) + 1 = 4, the fourth entry 52, column 2.
    ScriptedRandom random{draw, 0.5};
    EXPECT_EQ(game.ComputerColumn(random), column) << draw;
  }

  // The list stops growing once it holds exactly three: the piece in column 7 offers nothing.
  game = position("x4 o7");
  // 65, 63 and 54 are the cells right of, left of and above x4, in that order.
  ASSERT_EQ(game.FallbackCandidates(list), 3);
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 3), (std::vector<int>{65, 63, 54}));
}

TEST(DropFourComputer, ChanceSendsTheMoveToARandomOpenColumn) {
  struct Case {
    int difficulty;
    std::vector<double> draws;  // the chance draw, then the random columns tried
    int column;
  };
  // Read together, the cases put Hard's chance between 0.2 and 0.25, Simple's above 0.49 and
  // Easiest's above 0.99. A random column is Int(draw × 7) + 1, so 0.99 gives 7 and 0.2 gives 2,
  // and 0.0 lands on the full column 1 and is drawn again.
  const Case cases[] = {
      {4, {0.0}, 4},             // "Difficult": never
      {3, {0.25}, 4},            // "Hard": the chance must exceed the draw
      {3, {0.2, 0.0, 0.2}, 2},   // column 1 is full: drawn again
      {2, {0.49, 0.99}, 7},      // "Simple"
      {1, {0.99, 0.0, 0.5}, 4},  // "Easiest": always
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // The scan answers column 4; column 1 is full.
    DropFour game = position("o1 o2 o3 x1 x2 x3 o1 x1 o1 x1");
    game.RandomMoveChance = games::RandomMoveChanceFor(c.difficulty);
    ScriptedRandom random{};
    for (double draw : c.draws) random.push(draw);
    EXPECT_EQ(game.ComputerColumn(random), c.column);
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(DropFourComputer, FindsNoMoveOnAnEmptyGridAndOpensAnywhere) {
  DropFour game;
  game.NewGame({.players = 1, .difficulty = 4, .computerFirst = true});
  ScriptedRandom none{};
  // On an empty grid the answer is 0 and no value is drawn, since the scripted source is empty.
  EXPECT_EQ(game.ComputerColumn(none), 0);
  EXPECT_TRUE(game.running) << "choosing decides nothing";
  // NoMove is what ends the game here, with result kNoMove and no winner.
  game.NoMove();
  EXPECT_FALSE(game.running);
  EXPECT_EQ(game.GameResult, DropFour::kNoMove);
  EXPECT_EQ(game.winner(), 0);

  game.NewGame({.players = 1, .difficulty = 4, .computerFirst = true});
  // One draw per move picks any column: Int(0.999 × 7) + 1 = 7.
  for (const auto& [draw, column] : {std::pair{0.0, 1}, {0.5, 4}, {0.999, 7}}) {
    ScriptedRandom random{draw};
    EXPECT_EQ(game.ComputerMove(random), column);
  }
}

TEST(DropFourGame, EachPiecePassesTheTurnUntilFourEndTheGameForItsSide) {
  DropFour game;
  // computerFirst has no effect with two players; side 1 still begins.
  game.NewGame({.players = 2, .difficulty = 1, .computerFirst = true});
  EXPECT_EQ(game.Turn, 1) << "Player 1 begins a game of two";
  // Side 1 plays column 1 four times, filling rows 6 to 3, so the line ends at row 3.
  for (const char column : std::string("1212121")) {
    const int c = column - '0';
    const int side = game.Turn;
    ASSERT_TRUE(game.running);
    game.EndMove(c, game.DropPiece(c));
    if (game.running) {
      // The turn passes as 3 − side, swapping 1 and 2.
      EXPECT_EQ(game.Turn, 3 - side);
    }
  }
  EXPECT_FALSE(game.running);
  EXPECT_EQ(game.winner(), 1);
  EXPECT_EQ(game.winLine, (WinLine{1, 1, 3}));
}

}  // namespace
