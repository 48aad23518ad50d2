// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/peg_puzzle.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using games::Holes;
using games::HoleSet;
using games::JumpPuzzle;
using games::PegPuzzle;
using games::PegRules;
using Click = JumpPuzzle::Click;
using Moves = std::vector<std::pair<int, int>>;

HoleSet allHoles() {
  HoleSet all;
  for (int h : PegRules::Instance().Holes()) all.set(std::size_t(h));
  return all;
}

// A depth-first search for jumps from a board to `to`, remembering the positions that lead
// nowhere; gives up after `budget` positions.
struct Search {
  HoleSet to;
  long budget;
  std::unordered_set<HoleSet> dead;
  Moves path;

  bool run(const HoleSet& board) {
    if (board == to) return true;
    if (--budget < 0 || board.count() <= to.count() || dead.contains(board)) return false;
    const PegRules& rules = PegRules::Instance();
    for (int from : rules.Holes()) {
      if (!board.test(std::size_t(from))) continue;
      for (int step : {2, -2, 20, -20}) {
        const int target = from + step;
        const int over = rules.Over(from, target);
        if (over == 0 || board.test(std::size_t(target)) || !board.test(std::size_t(over)))
          continue;
        HoleSet next = board;
        next.reset(std::size_t(from)).reset(std::size_t(over)).set(std::size_t(target));
        path.emplace_back(from, target);
        if (run(next)) return true;
        path.pop_back();
      }
    }
    dead.insert(board);
    return false;
  }
};

// Jumps from the start to `goal`. A game played backwards is the same game on the holes left
// empty, and searched that way, from the goal towards the lone empty centre, most of the
// finished patterns are found in a blink.
std::optional<Moves> solve(const HoleSet& goal) {
  Search backward{allHoles() & ~PegPuzzle::StartPattern(), 3'000'000, {}, {}};
  if (!backward.run(allHoles() & ~goal)) return std::nullopt;
  return Moves(backward.path.rbegin(), backward.path.rend());
}

// Each finished pattern is reached by a solution found here (or, for the diamond and the box,
// which take it seconds, one written down from an earlier run of it), replayed by
// clicks through the puzzle, and solves exactly at its last jump.
TEST(PegPuzzle, EveryFinishedPatternCanBeReached) {
  const Moves diamond{{64, 44}, {56, 54}, {36, 56}, {57, 55}, {34, 36}, {15, 35}, {45, 25},
                      {37, 35}, {54, 56}, {52, 54}, {75, 55}, {73, 53}, {54, 52}, {56, 54},
                      {32, 34}, {51, 53}, {31, 51}, {54, 52}, {51, 53}, {13, 33}, {43, 23},
                      {25, 45}, {45, 43}, {53, 33}, {23, 43}, {43, 41}, {24, 44}};
  const Moves box{{24, 44}, {54, 34}, {74, 54}, {42, 44}, {23, 43}, {35, 33}, {15, 35},
                  {13, 15}, {43, 23}, {45, 43}, {53, 33}, {23, 43}, {65, 45}, {45, 25},
                  {15, 35}, {73, 53}, {53, 33}, {51, 53}, {54, 52}, {31, 51}, {51, 53},
                  {32, 34}, {35, 33}, {37, 35}, {47, 45}, {57, 55}, {45, 65}, {75, 55}};
  const struct {
    int game;
    int jumps;
    int pegs;
  } cases[] = {{0, 27, 5}, {1, 24, 8}, {2, 19, 13}, {3, 28, 4}, {4, 15, 17},
               {5, 23, 9}, {6, 24, 8}, {7, 8, 24},  {8, 31, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(PegPuzzle::Info(c.game).caption);
    const HoleSet goal = PegPuzzle::Info(c.game).goal;
    EXPECT_EQ(int(goal.count()), c.pegs);
    const std::optional<Moves> moves = c.game == 0 ? diamond : c.game == 3 ? box : solve(goal);
    ASSERT_TRUE(moves);
    EXPECT_EQ(int(moves->size()), c.jumps);
    PegPuzzle puzzle;
    puzzle.SetUp(c.game);
    JumpPuzzle& play = puzzle.Play();
    for (std::size_t i = 0; i < moves->size(); ++i) {
      const auto [from, to] = (*moves)[i];
      ASSERT_EQ(play.ClickHole(from), Click::Picked) << "jump " << i + 1;
      const Click result = play.ClickHole(to);
      ASSERT_EQ(result, i + 1 == moves->size() ? Click::Solved : Click::Jumped) << "jump " << i + 1;
    }
  }
}

TEST(PegPuzzle, EveryPuzzleStartsFullButTheCentre) {
  for (int game : {0, 4, 8, -1, 9}) {
    PegPuzzle puzzle;
    puzzle.SetUp(game);
    EXPECT_EQ(puzzle.Game(), game >= 0 && game <= 8 ? game : 8) << "not a choice: the default";
    EXPECT_EQ(puzzle.Play().Board().count(), 32u);
    EXPECT_FALSE(puzzle.Play().Piece(44));
    EXPECT_FALSE(puzzle.Play().Removing());
  }
}

TEST(PegPuzzle, OnlyJumpsAlongARowOrColumnOverAPegIntoAHoleAreTaken) {
  struct Case {
    const char* what;
    HoleSet pegs;
    int from, to;
    Click result;
  };
  const Case cases[] = {
      {"into the centre from below", Holes({24, 34}), 24, 44, Click::Jumped},
      {"along a row", Holes({41, 42}), 41, 43, Click::Jumped},
      {"the picked peg on the centre", Holes({44, 45}), 44, 46, Click::Jumped},
      {"diagonal", Holes({33, 44}), 33, 55, Click::RefusedTarget},
      {"over an empty hole", Holes({24}), 24, 44, Click::RefusedTarget},
      {"onto a peg", Holes({24, 34, 44}), 24, 44, Click::RefusedTarget},
      {"one hole along", Holes({24}), 24, 34, Click::RefusedTarget},
      {"three holes along", Holes({14, 24, 34}), 14, 44, Click::RefusedTarget},
      {"onto itself", Holes({24, 34}), 24, 24, Click::RefusedTarget},
      {"across a corner of the cross", Holes({53, 52}), 53, 51, Click::Jumped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JumpPuzzle play(PegRules::Instance());
    play.Start(c.pegs, Holes({13}));
    ASSERT_EQ(play.ClickHole(c.from), Click::Picked);
    EXPECT_EQ(play.ClickHole(c.to), c.result);
    EXPECT_EQ(play.ClickStep(), 1);
    if (c.result == Click::RefusedTarget) {
      EXPECT_EQ(play.Board(), c.pegs);
    }
  }
}

TEST(PegPuzzle, TheFirstMovesAreTheFourJumpsIntoTheCentre) {
  PegPuzzle puzzle;
  std::vector<std::pair<int, int>> legal;
  for (int from : PegRules::Instance().Holes())
    for (int to : PegRules::Instance().Holes())
      if (puzzle.Play().CanJump(from, to)) legal.emplace_back(from, to);
  EXPECT_EQ(legal, (Moves{{24, 44}, {64, 44}, {42, 44}, {46, 44}}));
  // The holes just off the cross are no holes.
  for (int code : {11, 12, 21, 22, 16, 17, 66, 77, 40, 48, 0})
    EXPECT_FALSE(PegRules::IsHole(code)) << code;
}

}  // namespace
