// SPDX-License-Identifier: GPL-3.0-or-later
// The Checkers computer player's whole turn: a position in the middle of a game, where it
// scans every piece and picks among its safe moves, and its slowest road, a man boxed in so
// that all three hundred random tries fail and it gives up. Each turn is played on a fresh
// copy of the position.
#include <benchmark/benchmark.h>

#include <string>

#include "app/random.h"
#include "games/board/checkers.h"

namespace {

// Rows from the top: '.' empty, 'x' your man, 'X' your king, 'o' the computer's man, 'O' its
// king.
games::Checkers position(const std::string& rows) {
  games::Checkers game;
  game.NewGame({.difficulty = 4});
  for (int r = 8; r >= 1; --r) {
    for (int c = 1; c <= 8; ++c) {
      const int square = 10 * r + c;
      if (!games::Checkers::dark(square)) continue;
      const char cell = rows[std::size_t(9 * (8 - r) + c - 1)];
      game.set(square, int(std::string(".xXoO").find(cell)));
    }
  }
  return game;
}

void ComputerMove(benchmark::State& state, const games::Checkers& start) {
  app::Random random;
  random.seed(5);
  for (auto _ : state) {
    games::Checkers game = start;
    benchmark::DoNotOptimize(game.ComputerMove(random));
  }
}

// Nine men and a king a side, no capture in reach.
void ComputerMoveMidGame(benchmark::State& state) {
  ComputerMove(state, position(".o.o...o o.o.o... ...o.o.o O....... .x.x.x.. x.x...x. ...x.x.X "
                               "x.x....."));
}
BENCHMARK(ComputerMoveMidGame);

// One man, boxed in by your men on 11 and 13.
void ComputerMoveGivesUp(benchmark::State& state) {
  ComputerMove(state, position("........ ........ ........ ........ ........ ........ .o...... "
                               "x.x....."));
}
BENCHMARK(ComputerMoveGivesUp);

}  // namespace
