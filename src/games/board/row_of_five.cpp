// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/row_of_five.h"

namespace games {

namespace {

constexpr int kFirstCell = 12;
constexpr int kLastCell = 89;

// The computer's opening cells when it begins, as (row, column): near the centre.
struct Opening {
  int row, column;
};
constexpr Opening kOpenings[12] = {{6, 3}, {6, 4}, {5, 3}, {5, 4}, {5, 5}, {5, 6},
                                   {4, 3}, {4, 4}, {4, 5}, {4, 6}, {3, 5}, {3, 6}};

constexpr int kRandomCellTries = 100;
constexpr int kRandomIndexTries = 99;

// The scoring passes in the order tried: (side, least run that counts).
struct Pass {
  int side, threshold;
};
constexpr Pass kPasses[] = {
    {2, 4},  // a cell that makes five of its own
    {1, 2},  // block the opponent's longest run
    {2, 2},  // lengthen its own longest run
};

}  // namespace

void RowOfFive::Clear() {
  Cells.fill(kBorder);
  for (int c = 1; c <= kSize; ++c)
    for (int r = 1; r <= kSize; ++r) Cells[std::size_t(index(c, r))] = 0;
  PieceCount = 0;
  Turn = 1;
  GameResult = kGoesOn;
  winLine = {};
}

void RowOfFive::NewGame(const NewGameChoices& choices) {
  Clear();
  startTurns(choices);
}

RowOfFive::Run RowOfFive::CountRun(int e, int step, int side) const {
  Run run{0, e + step};
  while (Cells[std::size_t(run.stop)] == side) {
    ++run.count;
    run.stop += step;
  }
  return run;
}

void RowOfFive::PlaceDisc(int column, int row) {
  Cells[std::size_t(index(column, row))] = static_cast<std::int16_t>(Turn);
  ++PieceCount;
}

int RowOfFive::CheckFive(int column, int row) {
  const int s = Turn;
  const int e = index(column, row);
  int best = 0;
  winLine = {};
  for (int k = 1; k <= 4; ++k) {
    const Run ahead = CountRun(e, +LineStep[std::size_t(k)], s);
    const int end = ahead.count > 0 ? ahead.stop - LineStep[std::size_t(k)] : e;
    const int n = ahead.count + CountRun(e, -LineStep[std::size_t(k)], s).count;
    if (n > best) {
      best = n;
      winLine = {k, columnOf(end), rowOf(end)};
    }
  }
  if (best >= 4) {
    GameResult = s;
  } else {
    GameResult = PieceCount == kCellCount ? kGridFull : kGoesOn;
  }
  return GameResult;
}

void RowOfFive::EndMove(int column, int row) {
  if (CheckFive(column, row) == kGoesOn) {
    passTurn();
  } else {
    endGame(GameResult);
  }
}

int RowOfFive::ComputerMove(app::Random& random) const {
  return PieceCount == 0 ? OpeningMove(random) : ChooseMove(random);
}

int RowOfFive::OpeningMove(app::Random& random) {
  const Opening& o = kOpenings[random.below(12)];
  return index(o.column, o.row);
}

int RowOfFive::ScoringPass(int side, int threshold) const {
  int longest = 0;
  int score = 0;
  int chosen = 0;
  for (int e = kFirstCell; e <= kLastCell; ++e) {
    if (Cells[std::size_t(e)] != 0) continue;
    int k = 0;
    for (int j = 1; j <= 4; ++j) {
      const int step = LineStep[std::size_t(j)];
      const int d = CountRun(e, +step, side).count + CountRun(e, -step, side).count;
      // A longer run starts the score afresh, though lines already counted at this cell stay
      // counted.
      if (d > longest) {
        longest = d;
        score = 0;
      }
      if (d == longest && longest >= threshold) ++k;
    }
    if (k > score) {
      chosen = e;
      score = k;
    }
  }
  return score > 0 ? chosen : 0;
}

int RowOfFive::ChooseMove(app::Random& random) const {
  if (RandomMoveChance > random.next()) {
    for (int tries = 0; tries < kRandomCellTries; ++tries) {
      const int row = random.below(kSize) + 1;
      const int column = random.below(kSize) + 1;
      if (at(column, row) == 0) return index(column, row);
    }
    return 0;
  }
  for (const Pass& pass : kPasses)
    if (const int e = ScoringPass(pass.side, pass.threshold); e != 0) return e;
  // Indices 13..89: border indices are drawn and refused like occupied cells, and the
  // bottom-left corner is never drawn.
  for (int tries = 0; tries < kRandomIndexTries; ++tries) {
    const int e = random.below(77) + 13;
    if (Cells[std::size_t(e)] == 0) return e;
  }
  return 0;
}

}  // namespace games
