// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "games/puzzles/jump_puzzle.h"

namespace games {

// The star: holes 1..13 on two crossing triangles; pieces jump along its nine lines. The
// centre, 7, lies in the middle of three short lines and so has no jump of its own.
class StarRules : public JumpRules {
 public:
  static constexpr int kHoles = 13;
  static constexpr int kCentre = 7;
  struct Jump {
    int to;
    int over;
  };

  std::span<const int> Holes() const override;
  int Over(int from, int to) const override;
  bool Movable(int hole) const override { return hole != kCentre; }
  // The jumps from `from`, in table order.
  static std::span<const Jump> Jumps(int from);
  static const StarRules& Instance();
};

// The star's puzzles: a start, a goal and a stored solution each; the last choice is free
// play, with every hole filled, no goal and no solution.
struct StarGameInfo {
  const char* caption;
  HoleSet start;
  HoleSet goal;
  std::vector<std::pair<int, int>> solution;  // piece, target
};

class StarPuzzle {
 public:
  static constexpr int kGames = 9;
  static constexpr int kFreePlay = 8;

  StarPuzzle();
  static const StarGameInfo& Info(int game);

  // Sets up puzzle `game` (0..8; any other value takes free play).
  void SetUp(int game);
  int Game() const { return game_; }
  bool FreePlay() const { return game_ == kFreePlay; }
  JumpPuzzle& Play() { return play_; }
  const JumpPuzzle& Play() const { return play_; }

  // The stored solution, one hole at a time: the piece of the next move, then its target.
  // Past the last move there is nothing more.
  void RestartSolution() { solutionStep_ = 1; }
  std::optional<int> NextSolutionHole();
  int SolutionStep() const { return solutionStep_; }

 private:
  JumpPuzzle play_;
  int game_ = kFreePlay;
  int solutionStep_ = 1;
};

}  // namespace games
