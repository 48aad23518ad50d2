// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/random.h"

#include <cassert>
#include <chrono>
#include <optional>
#include <utility>

namespace app {

Random::Random() {
  seedFromClock();
}

// Takes 53 bits of the engine, a double's full precision, for a value in [0, 1).
double Random::next() {
  return std::generate_canonical<double, 53>(engine_);
}

namespace {
std::optional<std::mt19937_64>& seedSequence() {
  // Empty until seedFromSequence is called; from then on it replaces the clock for every seeding.
  static std::optional<std::mt19937_64> sequence;
  return sequence;
}
}  // namespace

void Random::seedFromClock() {
  if (auto& sequence = seedSequence()) {
    engine_.seed((*sequence)());
    return;
  }
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(now));
}

void seedFromSequence(std::uint64_t seed) {
  // The program's generator is made first, so that making it takes no number of the sequence.
  Random& global = globalRandom();
  seedSequence().emplace(seed);
  global.seedFromClock();
}

Random& globalRandom() {
  static Random random;
  return random;
}

// This is a Fisher–Yates shuffle on 1-based indices. For n = 3: a = [_, 1, 2, 3]; k = 3 swaps a[3]
// with a[j], where j is in 1..3; then k = 2 swaps a[2] with a[j], where j is in 1..2.
void Shuffle(int n, std::span<int> a, Random& random) {
  assert(n >= 1 && a.size() > static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) a[i] = i;
  for (int k = n; k >= 2; --k) {
    // below(k) is 0..k-1, so j is in 1..k.
    const int j = random.below(k) + 1;
    std::swap(a[j], a[k]);
  }
}

}  // namespace app
