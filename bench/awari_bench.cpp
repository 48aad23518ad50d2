// SPDX-License-Identifier: GPL-3.0-or-later
// The Awari computer player's choice on the board where it has most to try: every pit of its
// side full enough that each trial sowing wraps past pit 12, and none of them captures, so the
// look-ahead sows all six copies and then draws a random pit.
#include <benchmark/benchmark.h>

#include "app/random.h"
#include "games/takeaway/awari.h"

namespace {

void ChooseComputerPitWrapping(benchmark::State& state) {
  games::Awari game;
  app::Random random;
  random.seed(5);
  game.NewGame({.players = 1, .difficulty = 4}, random);
  constexpr std::array<int, 13> kSeeds{0, 14, 13, 12, 11, 10, 9, 3, 3, 3, 3, 3, 3};
  for (std::size_t pit = 1; pit <= 12; ++pit)
    game.Seeds[pit] = static_cast<std::int16_t>(kSeeds[pit]);
  game.Turn = 2;
  for (auto _ : state) benchmark::DoNotOptimize(game.ChooseComputerPit(random));
}
BENCHMARK(ChooseComputerPitWrapping);

}  // namespace
