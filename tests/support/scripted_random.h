// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/random.h"

namespace testing_support {

// Returns the draws a test case scripts, in order; running out is a test failure.
class ScriptedRandom : public app::Random {
 public:
  ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}
  void push(double draw) { draws_.push_back(draw); }
  std::size_t left() const { return draws_.size(); }

  double next() override {
    if (draws_.empty()) throw std::logic_error("ScriptedRandom: no draw left");
    const double draw = draws_.front();
    draws_.pop_front();
    return draw;
  }

 private:
  std::deque<double> draws_;
};

// Returns the same draw every time, for a case that needs as many as the computer asks.
class SameDraw : public app::Random {
 public:
  explicit SameDraw(double draw) : draw_(draw) {}
  double next() override { return draw_; }

 private:
  double draw_;
};

// Pushes the draws that make Shuffle(n) lay `first` at positions 1, 2, .. and the other numbers
// after them in ascending order.
inline void pushShuffle(ScriptedRandom& random, int n, const std::vector<int>& first) {
  std::vector<int> target(first);
  for (int c = 1; c <= n; ++c) {
    bool named = false;
    for (int f : first) named = named || f == c;
    if (!named) target.push_back(c);
  }
  // Shuffle swaps a[k] with a[j], j = Int(draw × k) + 1, for k = n down to 2: pick each j that
  // brings the wanted number to k, and draw the middle of its share.
  std::vector<int> a(std::size_t(n) + 1);
  for (int i = 1; i <= n; ++i) a[std::size_t(i)] = i;
  for (int k = n; k >= 2; --k) {
    int j = 1;
    while (a[std::size_t(j)] != target[std::size_t(k - 1)]) ++j;
    std::swap(a[std::size_t(j)], a[std::size_t(k)]);
    random.push((j - 0.5) / k);
  }
}

}  // namespace testing_support
