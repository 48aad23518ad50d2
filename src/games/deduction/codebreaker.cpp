// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/codebreaker.h"

#include <algorithm>
#include <cassert>

#include "app/random.h"

namespace games {

// Scores in two passes. The first pass counts exact matches and marks both pegs used. The second
// pass gives each unmarked code peg the first unmarked guess peg of its colour. For example, code
// 1 1 2 against guess 1 2 1 gives exact 1 at the first place, then code 1 pairs with the last
// guess peg and code 2 pairs with the middle one, so the score is 1|2.
CodeScore ScoreGuess(std::span<const int> guess, std::span<const int> code) {
  assert(guess.size() == code.size() && code.size() <= std::size_t(Codebreaker::kMaxPositions));
  std::array<bool, Codebreaker::kMaxPositions> codeUsed{};
  std::array<bool, Codebreaker::kMaxPositions> guessUsed{};
  const std::size_t n = code.size();
  CodeScore score;
  for (std::size_t j = 0; j < n; ++j) {
    if (guess[j] == code[j]) {
      ++score.exact;
      codeUsed[j] = guessUsed[j] = true;
    }
  }
  for (std::size_t b = 0; b < n; ++b) {
    // The test on codeUsed[b] ends the scan as soon as this code peg finds a partner, so no code
    // peg counts twice.
    for (std::size_t f = 0; f < n && !codeUsed[b]; ++f) {
      if (!guessUsed[f] && guess[f] == code[b]) {
        ++score.colourOnly;
        codeUsed[b] = guessUsed[f] = true;
      }
    }
  }
  return score;
}

CodeShape MendCodeShape(CodeShape shape) {
  shape.positions = std::clamp(shape.positions, 2, Codebreaker::kMaxPositions);
  shape.colors = std::clamp(shape.colors, 2, Codebreaker::kColors);
  // Without repeats, each position needs its own colour. So 5 positions with 3 colours becomes 5
  // colours.
  if (!shape.repeat) shape.colors = std::max(shape.colors, shape.positions);
  return shape;
}

void Codebreaker::NewGame(CodeShape shape, app::Random& random) {
  // The caller mends the shape first; this only checks that it did.
  assert(MendCodeShape(shape) == shape);
  shape_ = shape;
  rows_ = {};
  code_ = {};
  guessRow_ = 1;
  guessPos_ = 1;
  solved_ = false;
  playing_ = true;
  // Slot 0 of code_ is never used: code positions run from 1 to shape.positions.
  if (shape.repeat) {
    for (int pos = 1; pos <= shape.positions; ++pos)
      code_[std::size_t(pos)] = random.below(shape.colors) + 1;
  } else {
    app::Shuffle(shape.colors, code_, random);
  }
}

// The first positions-1 colours of a row return Placed. The colour that fills the last position
// scores the row at once.
Codebreaker::Entry Codebreaker::EnterColor(int i) {
  if (!playing_ || i < 1 || i > shape_.colors) return Entry::Ignored;
  Row& row = rows_[std::size_t(guessRow_)];
  row.pegs[std::size_t(guessPos_)] = i;
  if (guessPos_ < shape_.positions) {
    ++guessPos_;
    return Entry::Placed;
  }
  // subspan(1, p) skips the unused slot 0 in both arrays.
  const auto p = std::size_t(shape_.positions);
  row.counts = ScoreGuess(std::span<const int>(row.pegs).subspan(1, p),
                          std::span<const int>(code_).subspan(1, p));
  if (row.counts.exact == shape_.positions) {
    solved_ = true;
    playing_ = false;
    return Entry::Solved;
  }
  // After the twentieth row, guessRow_ becomes kRows + 1. rows_ holds kRows + 2 entries, so that
  // index still lies inside the array.
  ++guessRow_;
  guessPos_ = 1;
  if (guessRow_ > kRows) {
    playing_ = false;
    return Entry::Lost;
  }
  return Entry::Wrong;
}

// Clears the pegs and counts of the open row and starts again at position 1. guessRow_ stays where
// it is.
void Codebreaker::EraseGuess() {
  if (!playing_) return;
  rows_[std::size_t(guessRow_)] = {};
  guessPos_ = 1;
}

}  // namespace games
