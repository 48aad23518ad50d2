// SPDX-License-Identifier: GPL-3.0-or-later
// The Row of Five computer player's choice: on a position in the middle of a game, and on the
// longest road through it, where all three scoring passes visit every empty cell in vain.
#include <benchmark/benchmark.h>

#include <string>

#include "app/random.h"
#include "games/board/row_of_five.h"

namespace {

// Rows from the top: '.' empty, 'x' side 1, 'o' side 2.
games::RowOfFive position(const std::string& rows) {
  games::RowOfFive game;
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 8; ++c) {
      const char cell = rows[std::size_t(9 * (r - 1) + c - 1)];
      if (cell == '.') continue;
      game.Cells[std::size_t(games::RowOfFive::index(c, r))] = cell == 'x' ? 1 : 2;
      ++game.PieceCount;
    }
  }
  game.RandomMoveChance = 0.0f;
  game.Turn = 2;
  return game;
}

void ChooseMove(benchmark::State& state, const games::RowOfFive& game) {
  app::Random random;
  random.seed(5);
  for (auto _ : state) benchmark::DoNotOptimize(game.ChooseMove(random));
}

// Twenty discs, runs of two and three on both sides: the blocking pass decides.
void ChooseMoveMidGame(benchmark::State& state) {
  ChooseMove(state, position("........ ........ ..xo.... ..xxo... .oxox... .xoxo... ..oxxo.. "
                             "...o.x.."));
}
BENCHMARK(ChooseMoveMidGame);

// One disc: no run of two anywhere, so every pass fails and an index is drawn.
void ChooseMoveEveryPassFailing(benchmark::State& state) {
  ChooseMove(state, position("........ ........ ........ ...x.... ........ ........ ........ "
                             "........"));
}
BENCHMARK(ChooseMoveEveryPassFailing);

}  // namespace
