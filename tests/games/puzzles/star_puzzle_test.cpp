// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/star_puzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using games::Holes;
using games::JumpPuzzle;
using games::StarPuzzle;
using games::StarRules;
using Click = JumpPuzzle::Click;

// Lists the holes a set holds, ascending and space-separated, reading only bits 1 to kHoles; a set
// holding 7 and 3 gives "3 7", and an empty set gives an empty string.
std::string holesOf(const games::HoleSet& set) {
  std::string text;
  for (int h = 1; h <= StarRules::kHoles; ++h)
    if (set.test(std::size_t(h))) {
      if (!text.empty()) text += ' ';
      text += std::to_string(h);
    }
  return text;
}

// Each stored solution, replayed as the step button plays it, reaches the goal exactly at its
// last move, every move a legal jump.
TEST(StarPuzzle, EveryStoredSolutionReachesItsGoalAtItsLastMove) {
  // Expected move count of each of the eight stored solutions, indexed by game; game 3 takes five
  // moves, as the window test also shows.
  const int lengths[] = {11, 11, 6, 5, 11, 5, 9, 7};
  for (int game = 0; game < 8; ++game) {
    SCOPED_TRACE(StarPuzzle::Info(game).caption);
    StarPuzzle star;
    star.SetUp(game);
    JumpPuzzle& play = star.Play();
    EXPECT_FALSE(play.Removing());
    int moves = 0;
    // NextSolutionHole hands out holes alternately, the piece to pick and then its target, so each
    // pass of the loop takes one pair; a solution of n moves yields 2n holes and then nothing.
    while (std::optional<int> piece = star.NextSolutionHole()) {
      EXPECT_FALSE(play.Solved()) << "solved early, before move " << moves + 1;
      // An ASSERT here returns from the whole test body, so a failure also ends the checks of the
      // games after this one.
      ASSERT_EQ(play.ClickHole(*piece), Click::Picked) << "move " << moves + 1;
      const std::optional<int> target = star.NextSolutionHole();
      ASSERT_TRUE(target);
      const Click result = play.ClickHole(*target);
      ++moves;
      ASSERT_NE(result, Click::RefusedTarget) << "move " << moves;
      // A move may report Solved only when it is the last one of the solution; every earlier move
      // must come back as Jumped.
      EXPECT_EQ(result == Click::Solved, moves == lengths[game]) << "move " << moves;
    }
    EXPECT_EQ(moves, lengths[game]);
    // Comparing the boards as text makes a failure print the two hole lists.
    EXPECT_EQ(holesOf(play.Board()), holesOf(StarPuzzle::Info(game).goal));
    EXPECT_FALSE(star.NextSolutionHole()) << "a step past the end does nothing";
  }
}

TEST(StarPuzzle, StartsAndGoalsOfTheChoices) {
  struct Case {
    int game;
    std::string start, goal;
  };
  // Games 8, -1 and 9 all give a full board and no goal holes; only 8 is offered as a choice,
  // while -1 and 9 fall outside the choices.
  const Case cases[] = {
      {0, "2 3 4 5 6 7 8 9 10 11 12 13", "5"},           {2, "1 2 3 5 9 12 13", "3"},
      {5, "1 2 3 4 6 7 8 10 11 12 13", "1 2 5 9 12 13"}, {8, "1 2 3 4 5 6 7 8 9 10 11 12 13", ""},
      {-1, "1 2 3 4 5 6 7 8 9 10 11 12 13", ""},  // not a choice: free play
      {9, "1 2 3 4 5 6 7 8 9 10 11 12 13", ""},
  };
  for (const Case& c : cases) {
    StarPuzzle star;
    star.SetUp(c.game);
    EXPECT_EQ(holesOf(star.Play().Board()), c.start) << c.game;
    EXPECT_EQ(star.FreePlay(), c.goal.empty()) << c.game;
    games::HoleSet goal;
    // The goal is read back one hole at a time through Goal(h) and then printed the same way as
    // the board.
    for (int h = 1; h <= 13; ++h)
      if (star.Play().Goal(h)) goal.set(std::size_t(h));
    EXPECT_EQ(holesOf(goal), c.goal) << c.game;
  }
}

// The clicks of a move on a board holding pieces on `pieces`, a piece picked on `from`.
TEST(StarPuzzle, TargetsThatAreNoJumpAreRefusedAndDropThePick) {
  struct Case {
    std::string what;
    games::HoleSet pieces;
    int from, to;
    Click result;
  };
  const Case cases[] = {
      {"along a line over a piece", Holes({1, 3}), 1, 6, Click::Jumped},
      {"through the centre", Holes({3, 7}), 3, 11, Click::Jumped},
      {"over the centre onto a piece", Holes({6, 7, 8}), 8, 6, Click::RefusedTarget},
      {"over an empty hole", Holes({1}), 1, 6, Click::RefusedTarget},
      {"onto a piece", Holes({1, 3, 6}), 1, 6, Click::RefusedTarget},
      {"one hole along", Holes({2, 3}), 2, 3, Click::RefusedTarget},
      {"off the lines", Holes({1, 3, 4}), 1, 5, Click::RefusedTarget},
      {"onto itself", Holes({1, 3}), 1, 1, Click::RefusedTarget},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JumpPuzzle play(StarRules::Instance());
    // The goal is hole 13 alone, which no case reaches, so a made jump reports Jumped and never
    // Solved.
    play.Start(c.pieces, Holes({13}));
    ASSERT_EQ(play.ClickHole(c.from), Click::Picked);
    EXPECT_EQ(play.ClickHole(c.to), c.result);
    // Whether the jump was made or refused, the next click is again the first of a move; a refused
    // target drops the pick instead of waiting for another target.
    EXPECT_EQ(play.ClickStep(), 1);
    if (c.result == Click::RefusedTarget) {
      // A refused target leaves every piece where it was.
      EXPECT_EQ(play.Board(), c.pieces);
    }
  }
}

TEST(StarPuzzle, TheCentreAndEmptyHolesCannotBePicked) {
  JumpPuzzle play(StarRules::Instance());
  play.Start(Holes({3, 7, 11}), {});
  // Hole 7 holds a piece here and is still refused, because no jump starts from it.
  EXPECT_EQ(play.ClickHole(7), Click::RefusedPick) << "the centre has no jump of its own";
  EXPECT_EQ(play.ClickHole(1), Click::RefusedPick);
  EXPECT_EQ(play.ClickStep(), 1);
  EXPECT_EQ(play.ClickHole(11), Click::Picked);
  // The line from 11 over 7 to 3 exists, but it is refused because 3 is occupied.
  EXPECT_EQ(play.ClickHole(3), Click::RefusedTarget) << "3 holds a piece";
  // It stands in the middle of its three lines: jumped over, never jumped from or onto.
  for (int h = 1; h <= 13; ++h) {
    // Over gives 0 whenever 7 is the start or the landing hole, in either order.
    EXPECT_EQ(StarRules::Instance().Over(h, 7), 0) << h;
    EXPECT_EQ(StarRules::Instance().Over(7, h), 0) << h;
  }
}

TEST(StarPuzzle, FreePlayTakesAnyPieceOffFirstAndNeverEnds) {
  StarPuzzle star;
  star.SetUp(StarPuzzle::kFreePlay);
  JumpPuzzle& play = star.Play();
  // Free play opens in removing mode: the first click takes a piece off instead of picking one.
  EXPECT_TRUE(play.Removing());
  EXPECT_EQ(play.ClickHole(7), Click::Removed) << "the centre too";
  EXPECT_FALSE(play.Piece(7));
  EXPECT_EQ(play.ClickStep(), 1);
  EXPECT_EQ(play.ClickHole(3), Click::Picked);
  // With the centre emptied, the line from 3 over 7 to 11 has nothing to jump over.
  EXPECT_EQ(play.ClickHole(11), Click::RefusedTarget) << "over the centre, now empty";
  EXPECT_FALSE(play.Removing()) << "only the first click takes a piece off";
  // No jump lands on the centre: with it gone, nothing can move, and nothing says so.
  for (int from = 1; from <= 13; ++from)
    for (int to = 1; to <= 13; ++to) EXPECT_FALSE(play.CanJump(from, to)) << from << " " << to;
  // Free play has no stored solution, so the step source is empty from the start.
  EXPECT_FALSE(star.NextSolutionHole()) << "no stored solution";
}

}  // namespace
