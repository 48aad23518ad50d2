// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/reverse.h"

namespace games {

namespace {

// The eight directions in the order a move turns them: rows above first, each from the left.
struct Direction {
  int dr, dc;
};
constexpr Direction kDirections[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                     {0, 1},   {1, -1}, {1, 0},  {1, 1}};

// RandomMove's limit on failed draws before it passes.
constexpr int kRandomTries = 150;
// A later cell of equal score replaces the earlier one when its draw is at least this.
constexpr double kReplaceDraw = 0.3;

// With (1, kSize) it tests the outer ring, and with (2, kSize − 1) the second ring.
bool onRing(int n, int a, int b) {
  return n == a || n == b;
}

// f / 2, a half going to the even neighbour.
int halveToEven(int f) {
  // 7 gives 4 because the half, 3, is odd; 5 gives 2 because 2 is even; 1 gives 0.
  const int half = f / 2;
  return f % 2 != 0 && half % 2 != 0 ? half + 1 : half;
}

}  // namespace

// Index 0 of each array stays 0, but no scan reaches it: every walk outward stops at the kBorder
// ring first, since −1 is neither side.
void Reverse::Clear() {
  for (auto& column : Board) column.fill(0);
  for (int i = 1; i <= 10; ++i) {
    Board[1][std::size_t(i)] = Board[10][std::size_t(i)] = kBorder;
    Board[std::size_t(i)][1] = Board[std::size_t(i)][10] = kBorder;
  }
  DiscCount = {0, 0, 0};
  MoveResult = kMoved;
  Turn = 1;
  GameResult = 0;
}

// The start discs go down through PutDisc, which keeps no counts, so each one is counted here, two
// per side.
void Reverse::NewGame(const NewGameChoices& choices) {
  Clear();
  for (const StartDisc& d : kStartDiscs) {
    PutDisc(d.cell.row, d.cell.column, d.side);
    ++DiscCount[std::size_t(d.side)];
  }
  startTurns(choices);
}

void Reverse::PutDisc(int row, int column, int side) {
  Board[std::size_t(column + 1)][std::size_t(row + 1)] = static_cast<std::int16_t>(side);
}

// A direction's run of the other side counts only when one of side's discs closes it. At the
// start, side 1 at (3, 4) closes (4, 4) against (5, 4) and scores 1.
int Reverse::Flips(int row, int column, int side) const {
  const int other = 3 - side;
  int flips = 0;
  for (const Direction& d : kDirections) {
    int n = 0;
    int r = row + d.dr;
    int c = column + d.dc;
    for (; at(r, c) == other; r += d.dr, c += d.dc) ++n;
    if (at(r, c) == side) flips += n;
  }
  return flips;
}

// An occupied cell, including any border cell, is never legal.
bool Reverse::Legal(int row, int column, int side) const {
  if (at(row, column) != 0) return false;
  const int other = 3 - side;
  for (const Direction& d : kDirections) {
    int r = row + d.dr;
    int c = column + d.dc;
    while (at(r, c) == other) {
      r += d.dr;
      c += d.dc;
    }
    if (at(r, c) == side) return true;
  }
  return false;
}

// At the start, side 1 at (3, 4) walks down to (4, 4) and finds its own disc at (5, 4). It turns
// (4, 4) and places the new disc, so the counts go from 2 and 2 to 4 and 1.
int Reverse::MakeMove(int row, int column, int side, std::vector<Cell>* turned) {
  // Only an empty cell takes a disc; and (0, 0) is no direction, so the list leaves it out:
  // a cell never encloses itself.
  if (at(row, column) != 0) {
    MoveResult = kRefused;
    return MoveResult;
  }
  const int other = 3 - side;
  bool placed = false;
  for (const Direction& d : kDirections) {
    int r = row;
    int c = column;
    while (at(r + d.dr, c + d.dc) == other) {
      r += d.dr;
      c += d.dc;
    }
    if (at(r + d.dr, c + d.dc) != side) continue;
    // Walks back from the far end of the run. When the neighbour is already side's own disc,
    // nothing turns but the disc is still placed.
    for (; r != row || c != column; r -= d.dr, c -= d.dc) {
      PutDisc(r, c, side);
      ++DiscCount[std::size_t(side)];
      --DiscCount[std::size_t(other)];
      if (turned != nullptr) turned->push_back({r, c});
    }
    PutDisc(row, column, side);
    placed = true;
  }
  if (!placed) {
    MoveResult = kRefused;
    return MoveResult;
  }
  // Turned discs moved between the counts as they turned; this adds the new disc.
  ++DiscCount[std::size_t(side)];
  MoveResult = Over() ? kOver : kMoved;
  return MoveResult;
}

// On kRefused the turn stays with the same side.
int Reverse::Play(int row, int column, std::vector<Cell>* turned) {
  switch (MakeMove(row, column, Turn, turned)) {
    case kMoved:
      passTurn();
      break;
    case kOver:
      endGame(Leader());
      break;
    default:
      break;
  }
  return MoveResult;
}

bool Reverse::Over() const {
  return DiscCount[1] + DiscCount[2] == kCellCount || DiscCount[1] == 0 || DiscCount[2] == 0;
}

int Reverse::Leader() const {
  if (DiscCount[1] == DiscCount[2]) return kDraw;
  return DiscCount[1] > DiscCount[2] ? 1 : 2;
}

Reverse::Choice Reverse::ChooseMove(app::Random& random) const {
  return RandomMoveChance > random.next() ? RandomMove(random) : ScoredMove(random);
}

Reverse::Choice Reverse::RandomMove(app::Random& random) const {
  // The empty cells in reading order, so each try costs one look-up.
  std::array<Cell, kCellCount> empty{};
  int n = 0;
  for (int r = 1; r <= kSize; ++r)
    for (int c = 1; c <= kSize; ++c)
      if (at(r, c) == 0) empty[std::size_t(n++)] = {r, c};
  if (n == 0) return {};
  // The try after the last is drawn too, and then given up.
  for (int tries = 1;; ++tries) {
    const Cell cell = empty[std::size_t(random.below(n))];
    if (tries > kRandomTries) return {};
    if (Legal(cell.row, cell.column, 2)) return {cell};
  }
}

// For example, 3 flips at row 1, column 2: the outer ring doubles this to 6, the second-ring
// column halves it to 3, and lying next to a corner halves it again to 2.
int Reverse::Weigh(int flips, int row, int column) {
  int f = flips;
  const bool outer = onRing(row, 1, kSize) || onRing(column, 1, kSize);
  if (outer) f *= 2;
  if (onRing(row, 2, kSize - 1) || onRing(column, 2, kSize - 1)) f = halveToEven(f);
  const bool nextToCorner = (onRing(row, 1, kSize) && onRing(column, 2, kSize - 1)) ||
                            (onRing(column, 1, kSize) && onRing(row, 2, kSize - 1));
  if (nextToCorner) f = halveToEven(f);
  return f;
}

// One draw is taken for every empty cell, whether it scores or not. A touching move turns nothing
// and weighs 0; because best starts at 0, such a cell may be picked but then comes back as a pass.
Reverse::Choice Reverse::ScoredMove(app::Random& random) const {
  int best = 0;
  Choice choice{};
  for (int r = 1; r <= kSize; ++r) {
    for (int c = 1; c <= kSize; ++c) {
      if (at(r, c) != 0) continue;
      const int f = Weigh(Flips(r, c, 2), r, c);
      const double u = random.next();
      if (f > best || (f == best && u >= kReplaceDraw)) {
        choice = {{r, c}};
        best = f;
      }
    }
  }
  return best == 0 ? Choice{} : choice;
}

}  // namespace games
