// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>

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

}  // namespace testing_support
