// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <initializer_list>
#include <span>

namespace games {

// A set of holes of a jump puzzle, by hole code.
using HoleSet = std::bitset<80>;

// The set of the holes listed.
HoleSet Holes(std::initializer_list<int> holes);

// The holes of a jump puzzle and the jumps that join them.
class JumpRules {
 public:
  virtual ~JumpRules() = default;
  // Every hole, in the order boards are compared and read out.
  virtual std::span<const int> Holes() const = 0;
  // The hole jumped over on the way from `from` to `to`, or 0 when no jump joins them.
  virtual int Over(int from, int to) const = 0;
  // Whether a piece standing on `hole` may be picked to move.
  virtual bool Movable(int /*hole*/) const { return true; }
};

// A jump puzzle in play: the board, the goal, and the two clicks of a move (pick a piece,
// then the hole it jumps to). Free play begins with one more click that takes a piece off.
class JumpPuzzle {
 public:
  enum class Click {
    Removed,        // the opening click of free play took a piece off
    Picked,         // a piece was picked; the next click names its target
    RefusedPick,    // no piece that may move: nothing changes
    RefusedTarget,  // no jump to that hole: the pick is dropped
    Jumped,         // a jump was made and the goal is not reached
    Solved,         // a jump was made and the board now equals the goal
  };
  struct Move {
    int from = 0;
    int to = 0;
    int over = 0;
  };

  explicit JumpPuzzle(const JumpRules& rules) : rules_(&rules) {}

  void Start(const HoleSet& start, const HoleSet& goal, bool removeFirst = false);
  Click ClickHole(int hole);

  // Whether the piece on `from` may jump to `to` as the board stands.
  bool CanJump(int from, int to) const;
  bool Solved() const { return board_ == goal_; }

  bool Piece(int hole) const { return board_.test(std::size_t(hole)); }
  bool Goal(int hole) const { return goal_.test(std::size_t(hole)); }
  const HoleSet& Board() const { return board_; }
  int ClickStep() const { return step_; }
  int PickedHole() const { return picked_; }
  bool Removing() const { return removing_; }
  // The jump of the last click that made one.
  const Move& LastMove() const { return last_; }
  const JumpRules& Rules() const { return *rules_; }

 private:
  const JumpRules* rules_;
  HoleSet board_;
  HoleSet goal_;
  int step_ = 1;
  int picked_ = 0;
  bool removing_ = false;
  Move last_;
};

}  // namespace games
