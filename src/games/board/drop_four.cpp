// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/drop_four.h"

#include <algorithm>

namespace games {

namespace {

// The scan's tests, tried in this order at each occupied cell b: the offsets from b of the
// cells that must hold the same side as b (0 where a test needs only one), and of the move.
struct PatternTest {
  int same1, same2, move;
};
constexpr PatternTest kTests[] = {
    {+1, +2, +3},     // three in a row, play to their right
    {-1, -2, -3},     // three in a row, play to their left
    {+1, +2, -1},     // three in a row, play to their left
    {-1, +2, +1},     // two, gap, one: fill the gap
    {-1, +1, +2},     // three in a row, play to their right
    {-1, +1, -2},     // three in a row, play to their left
    {-1, -2, +1},     // three in a row, play to their right
    {+11, +22, -11},  // three on the falling diagonal, play above them
    {+9, +18, -9},    // three on the rising diagonal, play above them
    {+1, 0, +2},      // two in a row, play to their right
    {+1, 0, -1},      // two in a row, play to their left
    {-1, 0, -2},      // two in a row, play to their left
    {+10, 0, -10},    // two in a column, play on top
    {+9, 0, -9},      // two on the rising diagonal, play above them
    {+11, 0, -11},    // two on the falling diagonal, play above them
};

// The cells the fallback offers around an occupied cell: right, left, above, up-left,
// up-right.
constexpr int kAround[] = {+1, -1, -10, -11, -9};

constexpr int kFirstCell = 11;
constexpr int kLastCell = 67;

}  // namespace

void DropFour::Clear() {
  ScanCells.fill(kBorder);
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) ScanCells[index(c, r)] = 0;
  for (auto& column : Grid) column.fill(0);
  PieceCount = 0;
  Turn = 1;
  GameResult = kGoesOn;
  winLine = {};
}

void DropFour::NewGame(const NewGameChoices& choices) {
  Clear();
  startTurns(choices);
}

void DropFour::EndMove(int column, int row) {
  if (CheckFour(column, row) == kGoesOn) {
    passTurn();
  } else {
    endGame(GameResult);
  }
}

int DropFour::ComputerMove(app::Random& random) const {
  return PieceCount == 0 ? FirstComputerColumn(random) : ComputerColumn(random);
}

int DropFour::LandingRow(int column) const {
  int r = 1;
  while (r < kRows && Grid[column][r + 1] == 0) ++r;
  return r;
}

int DropFour::DropPiece(int column) {
  const int r = LandingRow(column);
  Grid[column][r] = static_cast<std::int16_t>(Turn);
  ScanCells[index(column, r)] = static_cast<std::int16_t>(Turn);
  ++PieceCount;
  return r;
}

int DropFour::CheckFour(int column, int row) {
  const int s = Turn;
  auto holds = [&](int c, int r) {
    return c >= 1 && c <= kColumns && r >= 1 && r <= kRows && Grid[c][r] == s;
  };
  // One direction: first walk (-dc, -dr) from the new piece, then (dc, dr), counting on.
  // The end cell is where the count reached four on the second walk, or the new piece when
  // it did so on the first; (dc, dr) points to the right or down, so that is the rightmost
  // or lowest of the four (but a column's four ends at its top).
  auto four = [&](int dc, int dr, WinLine& line) {
    int n = 1;
    for (int c = column - dc, r = row - dr; n < 4 && holds(c, r); c -= dc, r -= dr) ++n;
    if (n == 4) {
      line.column = column;
      line.row = row;
      return true;
    }
    for (int c = column + dc, r = row + dr; holds(c, r); c += dc, r += dr) {
      if (++n == 4) {
        // A column's four is known by its top piece, the one just dropped.
        line.column = dr == 1 && dc == 0 ? column : c;
        line.row = dr == 1 && dc == 0 ? row : r;
        return true;
      }
    }
    return false;
  };
  struct Direction {
    int dc, dr;
  };
  // Down the column (nothing lies above the new piece), along the row, the falling
  // diagonal, the rising diagonal, whose far walk runs down to the left.
  constexpr Direction kDirections[] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
  for (int d = 0; d < 4; ++d) {
    WinLine line{.direction = d + 1};
    if (four(kDirections[d].dc, kDirections[d].dr, line)) {
      winLine = line;
      GameResult = s;
      return GameResult;
    }
  }
  GameResult = PieceCount == kCells ? kGridFull : kGoesOn;
  return GameResult;
}

int DropFour::PatternScan() const {
  for (int b = kFirstCell; b <= kLastCell; ++b) {
    const int s = ScanCells[b];
    if (s <= 0) continue;
    for (const PatternTest& t : kTests) {
      if (ScanCells[b + t.same1] != s) continue;
      if (t.same2 != 0 && ScanCells[b + t.same2] != s) continue;
      if (landing(b + t.move)) return b + t.move;
    }
  }
  return 0;
}

int DropFour::FallbackCandidates(std::array<int, 35>& list) const {
  // Each of the seven landing cells can be offered by at most its five neighbours below and
  // beside it, so 35 entries always suffice.
  int n = 0;
  for (int j = kFirstCell; j <= kLastCell; ++j) {
    if (ScanCells[j] <= 0) continue;
    for (int offset : kAround)
      if (landing(j + offset)) list[n++] = j + offset;
    if (n == 3) break;
  }
  return n;
}

int DropFour::ComputerColumn(app::Random& random) const {
  int m = PatternScan();
  if (m == 0) {
    std::array<int, 35> list{};
    const int n = FallbackCandidates(list);
    if (n == 0) return 0;
    m = list[random.below(n)];
  }
  int column = m % 10;
  if (RandomMoveChance > random.next()) {
    do {
      column = random.below(kColumns) + 1;
    } while (ColumnFull(column));
  }
  return column;
}

}  // namespace games
