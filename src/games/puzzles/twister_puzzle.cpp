// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/twister_puzzle.h"

#include <algorithm>
#include <string_view>

#include "app/random.h"

namespace games {

namespace {

// Each pattern at each size, rows top to bottom: one digit a colour.
constexpr std::array<std::array<std::string_view, 4>, kTwistPatterns> kPatterns{{
    {"111222", "111222333", "111122223333", "1111222233334444"},
    {"123123", "123123123", "123412341234", "1234123412341234"},
    {"121212", "121212121", "112222111122", "1122112233443344"},
    {"123234", "123234345", "112233445566", "1122334455667788"},
    {"123456", "112123233", "123423453456", "1234234534564567"},
}};

// The pattern strings hold 6, 9, 12 and 16 digits, so the grid must have that many cells. Two rows
// picks the first size, 3 by 3 the second, any other three-row grid the third, and every other
// grid the last.
int sizeIndex(const PuzzleGrid& grid) {
  if (grid.rows == 2) return 0;
  if (grid.rows == 3) return grid.columns == 3 ? 1 : 2;
  return 3;
}

}  // namespace

// The digit for cell (r, c) sits at index (r - 1) × columns + c - 1. For example, in the 3 by 4
// string of pattern 2, "112222111122", cell (2, 1) reads index 4, which is colour 2. Row 0 and
// column 0 stay 0.
TwistColours TwistPattern(int pattern, const PuzzleGrid& grid) {
  const std::string_view rows = kPatterns[std::size_t(std::clamp(pattern, 0, kTwistPatterns - 1))]
                                         [std::size_t(sizeIndex(grid))];
  TwistColours colours{};
  for (int r = 1; r <= grid.rows; ++r)
    for (int c = 1; c <= grid.columns; ++c)
      colours[std::size_t(r)][std::size_t(c)] =
          rows[std::size_t((r - 1) * grid.columns + c - 1)] - '0';
  return colours;
}

// Leaves `margin` pieces of slack across the width, split evenly on both sides; the grid is
// centred vertically the same way. For example, width 400 with 4 columns and margin 1 gives 400 /
// 5 = 80 before NearestEven.
TwistGeometry TwistGeometryFor(const PuzzleGrid& grid, int width, int height, double margin) {
  const int s = NearestEven(width / (grid.columns + margin));
  return {s, NearestEven((width - grid.columns * s) / 2.0),
          NearestEven((height - grid.rows * s) / 2.0)};
}

// Pivots are numbered from 0, row by row, with columns - 1 per row. For 4 columns, pivot 4 gives a
// = 2 and b = 2, so the block is (2,2), (2,3), (3,2), (3,3). The order is top left, top right,
// bottom left, bottom right, as Apply unpacks it.
std::array<TwistCell, 4> TwistBlock(const PuzzleGrid& grid, int pivot) {
  const int a = pivot / (grid.columns - 1) + 1;
  const int b = pivot - (a - 1) * (grid.columns - 1) + 1;
  return {{{a, b}, {a, b + 1}, {a + 1, b}, {a + 1, b + 1}}};
}

int PivotNear(const PuzzleGrid& grid, int s, int dx, int dy) {
  // Strictly inside 0.2 of a piece of line i, worked in fifths so that the bounds are exact.
  const auto line = [s](int d, int count) {
    for (int i = 1; i <= count; ++i)
      if ((5 * i - 1) * s < 5 * d && 5 * d < (5 * i + 1) * s) return i;
    return 0;
  };
  const int i = line(dx, grid.columns - 1);
  const int j = line(dy, grid.rows - 1);
  if (i == 0 || j == 0) return -1;
  return (j - 1) * (grid.columns - 1) + i - 1;
}

TwisterPuzzle::TwisterPuzzle(const PuzzleGrid& grid, int pattern) {
  SetUp(grid, pattern);
}

// The board starts as a copy of the target, so a new puzzle is solved until it is scrambled.
void TwisterPuzzle::SetUp(const PuzzleGrid& grid, int pattern) {
  grid_ = grid;
  pattern_ = pattern;
  target_ = TwistPattern(pattern, grid);
  board_ = target_;
  record_.Clear();
}

// With a positive direction, each colour moves one place round the block: top right to top left,
// bottom right to top right, and so on. The negative branch is the exact inverse, so a turn and
// its opposite cancel.
void TwisterPuzzle::Apply(const Turn& turn) {
  const auto [tl, tr, bl, br] = TwistBlock(grid_, turn.pivot);
  auto at = [this](const TwistCell& c) -> int& {
    return board_[std::size_t(c.row)][std::size_t(c.column)];
  };
  const int old = at(tl);
  if (turn.direction > 0) {
    at(tl) = at(tr);
    at(tr) = at(br);
    at(br) = at(bl);
    at(bl) = old;
  } else {
    at(tl) = at(bl);
    at(bl) = at(br);
    at(br) = at(tr);
    at(tr) = old;
  }
}

std::vector<Turn> TwisterPuzzle::Scramble(int diff, app::Random& random) {
  board_ = target_;
  record_.Clear();
  // Difficulty 0..3, clamped, gives passes of 5, 15, 25 or 35 turns.
  const int k = 10 * std::clamp(diff, 0, 3) + 5;
  std::vector<Turn> pass;
  do {
    // A pass that happens to end solved is thrown away whole. Clearing here leaves the record
    // holding only the pass that is returned, which the window can then show turn by turn.
    record_.ClearScramble();
    pass.clear();
    for (int l = 0; l < k; ++l) {
      Turn turn;
      turn.pivot = random.below(Pivots());
      turn.direction = 1 - 2 * random.below(2);
      record_.AddScramble(turn);
      pass.push_back(turn);
      Apply(turn);
    }
  } while (Solved());
  return pass;
}

void TwisterPuzzle::Record(const Turn& turn) {
  record_.AddMove(turn);
}

bool TwisterPuzzle::NextReplay(Turn& turn) {
  Turn recorded;
  if (!record_.NextReplay(recorded)) return false;
  // Each recorded turn comes back with its direction negated, so playing it undoes that turn.
  turn = {recorded.pivot, -recorded.direction};
  return true;
}

bool TwisterPuzzle::Solved() const {
  // Apply touches only block cells, so row 0 and column 0 stay as copied from the target and never
  // cause a mismatch.
  return board_ == target_;
}

}  // namespace games
