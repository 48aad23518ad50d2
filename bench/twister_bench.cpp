// SPDX-License-Identifier: GPL-3.0-or-later
// The Twister Puzzle's two costs that a person could notice: one frame of a turning block drawn
// on the sixteen-piece board (it must fit well within the 100 ms tick), and the most difficult
// scramble, made at once when Scramble is pressed.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/random.h"
#include "games/puzzles/twister_drawing.h"
#include "games/puzzles/twister_puzzle.h"

namespace {

using games::GridOfSize;
using games::TwisterPuzzle;

// The board's inside as the window lays it out, 391 pixels square.
void DrawTurnFrame16(benchmark::State& state) {
  app::Random random;
  random.seed(7);
  TwisterPuzzle puzzle(GridOfSize(3), 4);
  puzzle.Scramble(3, random);
  const auto geometry = games::TwistGeometryFor(puzzle.Grid(), 391, 391, 1);
  const games::TwistScene scene{.marks = true, .turning = {4, 1}, .angle = 30};
  QImage buffer(391, 391, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&buffer);
    games::DrawTwistBoard(painter, puzzle, geometry, scene);
    painter.end();
    benchmark::DoNotOptimize(buffer.constBits());
  }
}
BENCHMARK(DrawTurnFrame16)->Unit(benchmark::kMicrosecond);

// Thirty-five turns on the sixteen pieces.
void ScrambleDifficult16(benchmark::State& state) {
  app::Random random;
  random.seed(11);
  TwisterPuzzle puzzle(GridOfSize(3), 4);
  for (auto _ : state) benchmark::DoNotOptimize(puzzle.Scramble(3, random));
}
BENCHMARK(ScrambleDifficult16);

}  // namespace
