// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/slider_puzzle.h"

#include "app/random.h"

namespace games {

int ScrambleMoves(int diff, int n) {
  // Example: diff 0 with n 9 gives 13.5, which rounds to 14 because 13 is odd; diff 1 with n 9
  // gives 27.
  const int d = diff >= 0 && diff <= 3 ? diff : 3;
  return NearestEven(1.5 * (d + 1) * n);
}

PieceSize PieceSizeFor(const PuzzleGrid& grid, int areaTw, int areaPx) {
  // Example for 3 rows by 4 columns: twips 3855/4 = 963.75 → 964 and 3855/3 = 1285; pixels 257/4 =
  // 64.25 → 64 and 257/3 ≈ 85.67 → 86.
  return {NearestEven(double(areaTw) / grid.columns), NearestEven(double(areaTw) / grid.rows),
          NearestEven(double(areaPx) / grid.columns), NearestEven(double(areaPx) / grid.rows)};
}

SliderPuzzle::SliderPuzzle(const PuzzleGrid& grid) {
  SetUp(grid);
}

void SliderPuzzle::SetUp(const PuzzleGrid& grid) {
  grid_ = grid;
  // Slot 0 stays unused. Each position 1..N holds its own tile, and tile N, the hole, starts at
  // position N.
  board_.fill(0);
  for (int p = 1; p <= N(); ++p) board_[std::size_t(p)] = p;
  hole_ = N();
  record_.Clear();
  playing_ = false;
}

std::vector<int> SliderPuzzle::Neighbours(int h) const {
  const int cols = grid_.columns;
  // Example with 4 columns and h 7: rowFirst is 5 and rowLast 8, so the neighbours are 3, 11, 6
  // and 8.
  const int rowFirst = cols * ((h - 1) / cols) + 1;
  const int rowLast = rowFirst + cols - 1;
  std::vector<int> around;
  if (h - cols > 0) around.push_back(h - cols);
  if (h + cols <= N()) around.push_back(h + cols);
  if (h - 1 >= rowFirst) around.push_back(h - 1);
  if (h + 1 <= rowLast) around.push_back(h + 1);
  return around;
}

int SliderPuzzle::HoleBeside(int q) const {
  // The hole itself never has the hole among its neighbours, so clicking it also gives 0.
  if (q < 1 || q > N()) return 0;
  for (int p : Neighbours(q))
    if (At(p) == N()) return p;
  return 0;
}

Slide SliderPuzzle::Move(int q) {
  // Move does not check adjacency, so callers must pass a position beside the hole.
  const Slide slide{q, hole_};
  board_[std::size_t(hole_)] = board_[std::size_t(q)];
  board_[std::size_t(q)] = N();
  hole_ = q;
  return slide;
}

std::vector<Slide> SliderPuzzle::Scramble(int diff, app::Random& random) {
  // Resetting first means every scramble starts from a whole board, and the record holds only this
  // scramble.
  SetUp(grid_);
  const int k = ScrambleMoves(diff, N());
  std::vector<Slide> slides;
  slides.reserve(std::size_t(k));
  for (int l = 0; l < k; ++l) {
    const std::vector<int> candidates = Neighbours(hole_);
    const int pick = random.below(int(candidates.size()));
    // The hole's position is recorded before it moves. In a replay, Move(that position) slides the
    // piece back into the hole, undoing this slide.
    record_.AddScramble(hole_);
    slides.push_back(Move(candidates[std::size_t(pick)]));
  }
  playing_ = true;
  return slides;
}

SliderPuzzle::ClickResult SliderPuzzle::ClickPiece(int q) {
  if (!playing_ || HoleBeside(q) == 0) return {Click::Refused};
  // The limit is checked before recording, so at most 2000 moves are kept; the 2001st valid click
  // starts the replay instead.
  if (MoveCount() >= kMaxMoves) {
    StartReplay();
    return {Click::TooMany};
  }
  record_.AddMove(hole_);
  const Slide slide = Move(q);
  if (Whole()) {
    playing_ = false;
    return {Click::Whole, slide};
  }
  return {Click::Moved, slide};
}

bool SliderPuzzle::Whole() const {
  // Position N is not tested: once tiles 1..N-1 are in place, tile N can only stand at N.
  for (int p = 1; p < N(); ++p)
    if (At(p) != p) return false;
  return true;
}

void SliderPuzzle::StartReplay() {
  // Play stops so that clicks are refused while the replay runs.
  playing_ = false;
  record_.StartReplay();
}

bool SliderPuzzle::ReplayStep(Slide& slide) {
  int q = 0;
  // q is the hole's position before the recorded move, so moving it undoes that move.
  if (!record_.NextReplay(q)) return false;
  slide = Move(q);
  return true;
}

}  // namespace games
