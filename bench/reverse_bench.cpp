// SPDX-License-Identifier: GPL-3.0-or-later
// The Reverse computer player's choice: the scored choice on a position in the middle of a
// game, and its slowest road, the random choice on a board where no cell is legal for it, so
// that every try fails.
#include <benchmark/benchmark.h>

#include <string>

#include "app/random.h"
#include "games/board/reverse.h"

namespace {

// Rows from the top: '.' empty, 'x' side 1, 'o' side 2.
games::Reverse position(const std::string& rows, float chance) {
  games::Reverse game;
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 8; ++c) {
      const char cell = rows[std::size_t(9 * (r - 1) + c - 1)];
      if (cell == '.') continue;
      const int side = cell == 'x' ? 1 : 2;
      game.PutDisc(r, c, side);
      ++game.DiscCount[std::size_t(side)];
    }
  }
  game.RandomMoveChance = chance;
  game.Turn = 2;
  return game;
}

void ChooseMove(benchmark::State& state, const games::Reverse& game) {
  app::Random random;
  random.seed(5);
  for (auto _ : state) benchmark::DoNotOptimize(game.ChooseMove(random));
}

// Twenty-four discs around the centre, the scored choice.
void ChooseMoveMidGame(benchmark::State& state) {
  ChooseMove(state, position("........ ........ ..xxxo.. ..oxoxx. .xxoxo.. ..ooxxo. ..xoox.. "
                             "........",
                             0.0f));
}
BENCHMARK(ChooseMoveMidGame);

// Side 2's one disc walled in along every line: 150 tries fail, then it passes.
void ChooseMoveRandomNoLegalCell(benchmark::State& state) {
  ChooseMove(state, position("oxxxxxxx xx...... x.x..... x..x.... x...x... x....x.. x.....x. "
                             "x......x",
                             1.0f));
}
BENCHMARK(ChooseMoveRandomNoLegalCell);

}  // namespace
