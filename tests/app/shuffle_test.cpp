// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/random.h"
#include "support/scripted_random.h"

namespace {

TEST(Shuffle, FillsOneToNWithAPermutationAndLeavesElementZero) {
  app::Random random;
  random.seed(12345);
  for (int n : {1, 2, 9, 16, 52}) {
    std::vector<int> a(static_cast<std::size_t>(n) + 1, -7);
    app::Shuffle(n, a, random);
    EXPECT_EQ(a[0], -7) << "n = " << n;
    std::vector<int> values(a.begin() + 1, a.end());
    std::sort(values.begin(), values.end());
    for (int i = 1; i <= n; ++i)
      EXPECT_EQ(values[static_cast<std::size_t>(i) - 1], i) << "n = " << n;
  }
}

TEST(Shuffle, TwoGivesBothOrdersByTheDraw) {
  // For n = 2 one draw picks j = Int(draw × 2) + 1 and swaps a(j) with a(2).
  struct Case {
    double draw;
    std::vector<int> expected;
  };
  for (const Case& c :
       {Case{0.0, {0, 2, 1}}, Case{0.49, {0, 2, 1}}, Case{0.5, {0, 1, 2}}, Case{0.99, {0, 1, 2}}}) {
    testing_support::ScriptedRandom random{c.draw};
    std::vector<int> a(3, 0);
    app::Shuffle(2, a, random);
    EXPECT_EQ(a, c.expected) << "draw " << c.draw;
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(Random, ASeededSequenceDealsTheSameAgainWindowAfterWindow) {
  // A recorded run: the program's generator and each window opened after it draw the same
  // numbers when the run is played again from the same seed, and no two windows the same.
  auto run = [] {
    app::seedFromSequence(42);
    std::vector<double> draws{app::globalRandom().next()};
    for (int window = 0; window < 3; ++window) {
      app::Random random;
      random.seedFromClock();
      draws.push_back(random.next());
    }
    return draws;
  };
  const std::vector<double> first = run();
  EXPECT_EQ(run(), first);
  EXPECT_NE(first[1], first[2]);
  EXPECT_NE(first[2], first[3]);
}

}  // namespace
