// SPDX-License-Identifier: GPL-3.0-or-later
// What every two-sided game and every board of lines share.
#include "games/two_sided.h"

#include <gtest/gtest.h>

#include "games/board/board_grid.h"

namespace {

using games::NewGameChoices;

// A game with nothing but the shared turns.
class Turns : public games::TwoSidedTurns {
 public:
  using TwoSidedTurns::startTurns;
};

// Each case starts a fresh game over a stale result; the expected chance halves from 1 at
// difficulty 1 to 0.25 at 3 and is 0 at 4, with 0 and 9 expected to clamp to those ends.
TEST(TwoSidedTurns, ANewGameSetsWhoPlaysWhoBeginsAndTheComputersChance) {
  struct Case {
    NewGameChoices choices;
    int turn;
    bool computerToMove;
    float chance;
  };
  const Case cases[] = {
      {{.players = 1, .difficulty = 1, .computerFirst = false}, 1, false, 1.0f},
      {{.players = 1, .difficulty = 2, .computerFirst = true}, 2, true, 0.5f},
      {{.players = 1, .difficulty = 3}, 1, false, 0.25f},
      {{.players = 1, .difficulty = 4}, 1, false, 0.0f},
      {{.players = 1, .difficulty = 0}, 1, false, 1.0f},  // out of range: the nearest level
      {{.players = 1, .difficulty = 9}, 1, false, 0.0f},
      // Two people: Player 1 always begins.
      {{.players = 2, .difficulty = 4, .computerFirst = true}, 1, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "players " << c.choices.players << ", difficulty " << c.choices.difficulty);
    Turns turns;
    turns.GameResult = 2;  // left over from an earlier game
    turns.startTurns(c.choices);
    EXPECT_TRUE(turns.running);
    EXPECT_EQ(turns.Turn, c.turn);
    EXPECT_EQ(turns.computerToMove(), c.computerToMove);
    EXPECT_EQ(turns.RandomMoveChance, c.chance);
    // winner() must read 0 although GameResult was 2 beforehand, so starting a game has to clear
    // the old result.
    EXPECT_EQ(turns.winner(), 0);
  }
  Turns stopped;
  // With the computer first, computerToMove() would be true, as in the difficulty 2 case; Stop
  // must override that.
  stopped.startTurns({.players = 1, .computerFirst = true});
  stopped.Stop();
  EXPECT_FALSE(stopped.computerToMove()) << "a stopped game has no one to move";
}

TEST(BoardGrid, APointOnALineBelongsToTheCellOnItsLeftOrAbove) {
  // Expected edges: right is 120 + 8 × 600 = 4920 and bottom is 240 + 8 × 600 = 5040.
  constexpr games::BoardGrid grid{.left = 120, .top = 240, .cell = 600, .columns = 8, .rows = 8};
  EXPECT_EQ(grid.right(), 4920);
  EXPECT_EQ(grid.bottom(), 5040);
  struct Case {
    int at, column, row;
  };
  // Cells count from 1, and 0 means outside: x 720 is the line at 120 + 600 and stays in column 1
  // while 721 is in column 2; x 120 on the left edge and x 4921 past the right give 0, and rows
  // run to 5040 before 5041 gives 0.
  const Case cases[] = {
      {120, 0, 0}, {121, 1, 0},  {720, 1, 1},  {721, 2, 1},  {840, 2, 1},
      {841, 2, 2}, {4920, 8, 8}, {4921, 0, 8}, {5040, 0, 8}, {5041, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid.columnAt(c.at), c.column) << "x " << c.at;
    EXPECT_EQ(grid.rowAt(c.at), c.row) << "y " << c.at;
  }
}

}  // namespace
