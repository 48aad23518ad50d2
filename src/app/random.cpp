// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/random.h"

#include <cassert>
#include <chrono>
#include <utility>

namespace app {

Random::Random() {
  seedFromClock();
}

double Random::next() {
  return std::generate_canonical<double, 53>(engine_);
}

void Random::seedFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(now));
}

Random& globalRandom() {
  static Random random;
  return random;
}

void Shuffle(int n, std::span<int> a, Random& random) {
  assert(n >= 1 && a.size() > static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) a[i] = i;
  for (int k = n; k >= 2; --k) {
    const int j = random.below(k) + 1;
    std::swap(a[j], a[k]);
  }
}

}  // namespace app
