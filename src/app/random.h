// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace app {

// Uniform draws in [0, 1). Games and their computer players take a Random& so that tests
// can script the draws a case needs.
class Random {
 public:
  Random();
  virtual ~Random() = default;

  virtual double next();
  // Int(next() × k): uniform over 0 .. k-1.
  int below(int k) { return static_cast<int>(next() * k); }

  void seed(std::uint64_t value) { engine_.seed(value); }
  // Seeds from the clock, as every game window does when it opens.
  void seedFromClock();

 private:
  std::mt19937_64 engine_;
};

// The program's one generator.
Random& globalRandom();

// From now on every seedFromClock takes the next number of a sequence started at `seed`
// instead of the clock, so that a recorded run of the program deals and plays the same again.
void seedFromSequence(std::uint64_t seed);

// Fills a[1..n] with a random permutation of 1..n (a[0], if any, is left alone).
// `a` must hold at least n + 1 elements.
void Shuffle(int n, std::span<int> a, Random& random = globalRandom());

}  // namespace app
