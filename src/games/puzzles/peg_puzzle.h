// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/puzzles/jump_puzzle.h"

namespace games {

// The cross of 33 holes. A hole's code is 10 * row + column, rows counted from the bottom and
// columns from the left, 1..7 each; the centre is 44. A peg jumps two holes along its row
// (codes 2 apart) or its column (20 apart) over the hole between.
class PegRules : public JumpRules {
 public:
  static constexpr int kCentre = 44;

  std::span<const int> Holes() const override;
  int Over(int from, int to) const override;
  static bool IsHole(int code);
  static const PegRules& Instance();
};

struct PegGameInfo {
  const char* caption;
  HoleSet goal;
};

// The nine finished patterns; every puzzle starts with all holes filled but the centre.
class PegPuzzle {
 public:
  static constexpr int kGames = 9;
  static constexpr int kDefaultGame = 8;

  PegPuzzle();
  static const PegGameInfo& Info(int game);
  static HoleSet StartPattern();

  // Sets up puzzle `game` (0..8; any other value takes the default).
  void SetUp(int game);
  int Game() const { return game_; }
  JumpPuzzle& Play() { return play_; }
  const JumpPuzzle& Play() const { return play_; }

 private:
  JumpPuzzle play_;
  int game_ = kDefaultGame;
};

}  // namespace games
