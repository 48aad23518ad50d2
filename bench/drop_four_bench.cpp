// SPDX-License-Identifier: GPL-3.0-or-later
// The Drop Four computer player's move on a position in the middle of a game: the pattern
// scan, its fallback and the chance draw, then the drop and the four-in-a-row test.
#include <benchmark/benchmark.h>

#include "app/random.h"
#include "games/board/drop_four.h"

namespace {

// Twenty-one moves, sides taking turns from side 1, no four among them: the computer (side 2)
// is to move, and its scan finds a pair to answer in the second row from the top.
constexpr const char* kMidGame = "746336637473574166457";

games::DropFour midGame() {
  games::DropFour game;
  game.RandomMoveChance = games::RandomMoveChanceFor(4);
  for (const char* c = kMidGame; *c != '\0'; ++c) {
    const int column = *c - '0';
    const int row = game.DropPiece(column);
    game.CheckFour(column, row);
    game.Turn = 3 - game.Turn;
  }
  return game;
}

void ComputerMoveMidGame(benchmark::State& state) {
  const games::DropFour start = midGame();
  app::Random random;
  random.seed(5);
  for (auto _ : state) {
    games::DropFour game = start;
    const int column = game.ComputerColumn(random);
    const int row = game.DropPiece(column);
    benchmark::DoNotOptimize(game.CheckFour(column, row));
  }
}
BENCHMARK(ComputerMoveMidGame);

// The scan alone on the same position.
void PatternScanMidGame(benchmark::State& state) {
  const games::DropFour game = midGame();
  for (auto _ : state) benchmark::DoNotOptimize(game.PatternScan());
}
BENCHMARK(PatternScanMidGame);

// Two lone pieces side by side: the scan visits every cell in vain and the fallback list
// decides, the longest road through the computer's choice.
void ComputerMoveFallback(benchmark::State& state) {
  games::DropFour start;
  start.DropPiece(1);
  start.Turn = 2;
  start.DropPiece(2);
  app::Random random;
  random.seed(5);
  for (auto _ : state) {
    games::DropFour game = start;
    benchmark::DoNotOptimize(game.ComputerColumn(random));
  }
}
BENCHMARK(ComputerMoveFallback);

}  // namespace
