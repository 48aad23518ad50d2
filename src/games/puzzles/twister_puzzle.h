// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "games/puzzles/puzzle_grid.h"

namespace app {
class Random;
}

namespace games {

// Colour numbers 1..8 by row and column (1..4 each); index 0 is unused.
using TwistColours = std::array<std::array<int, 5>, 5>;

constexpr int kTwistPatterns = 5;

// The finished pattern `pattern` (0..4) on the grid.
TwistColours TwistPattern(int pattern, const PuzzleGrid& grid);

// Where the pieces stand in the puzzle area: the piece size and the offsets that centre them
// with at least half a piece of black around.
struct TwistGeometry {
  int s = 0;
  int x0 = 0;
  int y0 = 0;
};
// For an area `width` by `height` pixels; `margin` is the room left around the pieces in
// pieces (1 on the board, 0.5 in the small finished picture).
TwistGeometry TwistGeometryFor(const PuzzleGrid& grid, int width, int height, double margin);

// A quarter turn of the block around a pivot: +1 counter-clockwise, -1 clockwise.
struct Turn {
  int pivot = 0;
  int direction = 0;
  bool operator==(const Turn&) const = default;
};

struct TwistCell {
  int row = 0;
  int column = 0;
  bool operator==(const TwistCell&) const = default;
};

// The block of a pivot, top left, top right, bottom left, bottom right.
std::array<TwistCell, 4> TwistBlock(const PuzzleGrid& grid, int pivot);

// The pivot a click at (dx, dy) pixels from the pieces' top-left corner is meant for: it must
// fall strictly within 0.2 of a piece of the pivot both ways. -1 when there is none.
int PivotNear(const PuzzleGrid& grid, int s, int dx, int dy);

// The board, its finished pattern, and the record of turns that lets the computer undo them.
class TwisterPuzzle {
 public:
  explicit TwisterPuzzle(const PuzzleGrid& grid = {}, int pattern = 0);

  // The finished pattern on the board, nothing recorded.
  void SetUp(const PuzzleGrid& grid, int pattern);
  // A position to start from, any numbers in the cells.
  void SetBoard(const TwistColours& board) { board_ = board; }
  // Passes of 10 x diff + 5 random turns, each a pivot then a direction, applied at once; a
  // pass that leaves the colours finished is made again. Returns the last pass's turns.
  std::vector<Turn> Scramble(int diff, app::Random& random);
  // The player's turn, counted; it is applied apart, once it has been shown turning.
  void Record(const Turn& turn);
  void Apply(const Turn& turn);

  // The replay undoes the player's turns, last first, then the scramble's.
  void StartReplay() { record_.StartReplay(); }
  void StopReplay() { record_.StopReplay(); }
  // The next turn of the replay, in the direction opposite to the one recorded; false once
  // every recorded turn has been undone.
  bool NextReplay(Turn& turn);
  int Countdown() const { return record_.Countdown(); }

  bool Solved() const;
  int Pivots() const { return (grid_.rows - 1) * (grid_.columns - 1); }
  int At(int row, int column) const { return board_[std::size_t(row)][std::size_t(column)]; }
  int TargetAt(int row, int column) const { return target_[std::size_t(row)][std::size_t(column)]; }
  const PuzzleGrid& Grid() const { return grid_; }
  int Pattern() const { return pattern_; }
  int MoveCount() const { return record_.MoveCount(); }
  int ScrambleCount() const { return record_.ScrambleCount(); }

 private:
  PuzzleGrid grid_;
  int pattern_ = 0;
  TwistColours board_{};
  TwistColours target_{};
  MoveRecord<Turn> record_;
};

}  // namespace games
