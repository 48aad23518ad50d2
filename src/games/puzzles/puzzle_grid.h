// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// What the sliding and turning puzzles share: their grids, the rounding of their measures and
// the record of turns that lets the computer undo a scramble and the player's moves.
namespace games {

// Rows and columns of a size choice; positions run 1..n row by row from the top left.
struct PuzzleGrid {
  int rows = 4;
  int columns = 4;
  int n() const { return rows * columns; }
};

// The grid of size choice 0..3 (6, 9, 12, 16 pieces); any other index takes 16.
PuzzleGrid GridOfSize(int sizeIndex);

// Nearest whole number, a half going to the even neighbour.
int NearestEven(double x);

// The scramble's moves and the player's, and the countdown of a replay that takes the player's
// last first, then the scramble's. The player's list has no limit of its own.
template <class Move>
class MoveRecord {
 public:
  void Clear() {
    scramble_.clear();
    moves_.clear();
    countdown_ = 0;
  }
  void ClearScramble() { scramble_.clear(); }
  void AddScramble(const Move& move) { scramble_.push_back(move); }
  void AddMove(const Move& move) { moves_.push_back(move); }

  // Sets the countdown to undo every move recorded.
  void StartReplay() { countdown_ = MoveCount() + ScrambleCount(); }
  void StopReplay() { countdown_ = 0; }
  // The next move to undo, the countdown falling by one; false once it is spent.
  bool NextReplay(Move& move) {
    if (countdown_ <= 0) return false;
    const int k = ScrambleCount();
    move = countdown_ > k ? moves_[std::size_t(countdown_ - k - 1)]
                          : scramble_[std::size_t(countdown_ - 1)];
    --countdown_;
    return true;
  }

  int Countdown() const { return countdown_; }
  int MoveCount() const { return int(moves_.size()); }
  int ScrambleCount() const { return int(scramble_.size()); }
  const std::vector<Move>& Moves() const { return moves_; }
  const std::vector<Move>& ScrambleMoves() const { return scramble_; }

 private:
  std::vector<Move> scramble_;
  std::vector<Move> moves_;
  int countdown_ = 0;
};

}  // namespace games
