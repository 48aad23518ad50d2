// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/jump_puzzle.h"

namespace games {

// Each listed code sets its bit, so a repeated code counts once; std::bitset::set throws
// std::out_of_range for a code of 80 or more.
HoleSet Holes(std::initializer_list<int> holes) {
  HoleSet set;
  for (int h : holes) set.set(std::size_t(h));
  return set;
}

// Clears any half-made move and the last jump. With `removeFirst`, the next click takes a piece
// off instead of picking one.
void JumpPuzzle::Start(const HoleSet& start, const HoleSet& goal, bool removeFirst) {
  board_ = start;
  goal_ = goal;
  step_ = 1;
  picked_ = 0;
  removing_ = removeFirst;
  last_ = {};
}

bool JumpPuzzle::CanJump(int from, int to) const {
  // A jump needs a path that joins the two holes (Over not 0), a piece on `from`, an empty `to`
  // and a piece on the hole between.
  const int over = rules_->Over(from, to);
  return over != 0 && Piece(from) && !Piece(to) && Piece(over);
}

JumpPuzzle::Click JumpPuzzle::ClickHole(int hole) {
  // The removing click takes whatever stands on the hole and clears the flag, so it happens only
  // once per Start.
  if (removing_) {
    removing_ = false;
    board_.reset(std::size_t(hole));
    return Click::Removed;
  }
  if (step_ == 1) {
    if (!Piece(hole) || !rules_->Movable(hole)) return Click::RefusedPick;
    picked_ = hole;
    step_ = 2;
    return Click::Picked;
  }
  // The step goes back to 1 before the target is checked, so a refused target also drops the pick
  // and the next click is a fresh pick.
  step_ = 1;
  if (!CanJump(picked_, hole)) return Click::RefusedTarget;
  last_ = {picked_, hole, rules_->Over(picked_, hole)};
  board_.set(std::size_t(last_.to));
  board_.reset(std::size_t(last_.from));
  board_.reset(std::size_t(last_.over));
  return Solved() ? Click::Solved : Click::Jumped;
}

}  // namespace games
