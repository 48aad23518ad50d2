// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace app {
class Random;
}

namespace games {

// One game of Simon Says: the boxes' items, the growing pattern, the player's repetition and
// the score. Boxes and items count from 1.
class SimonSays {
 public:
  static constexpr int kBoxes = 9;
  static constexpr int kMaxPattern = 200;
  static constexpr int kFlashBlue = 9;  // palette numbers of the flash colour
  static constexpr int kFlashRed = 12;

  // What a box click did.
  enum class Click {
    Continue,  // the right box; more of the pattern to repeat
    Complete,  // the right box, and the whole pattern is repeated
    Wrong,     // not the box of the pattern
  };

  // A new game with `boxes` boxes in play (2..9): the flash colour, the items of the boxes, the
  // common shape and colour are drawn, in that order; the pattern is empty and the score 0.
  void NewGame(int boxes, app::Random& random);

  int Boxes() const { return boxes_; }
  int FlashColor() const { return flashColor_; }
  // The item box k shows (1..9): a colour, a shape or a picture by the kind of items.
  int BoxItem(int k) const { return boxItem_[std::size_t(k)]; }
  int CommonShape() const { return commonShape_; }
  int CommonColor() const { return commonColor_; }

  int PatternLength() const { return patternLength_; }
  // The box of the pattern's item i, 1..PatternLength().
  int Pattern(int i) const { return pattern_[std::size_t(i)]; }
  int RepeatCount() const { return repeatCount_; }
  // The length of the last pattern repeated in full in this game.
  int Score() const { return score_; }

  // The pattern cannot grow past kMaxPattern items.
  bool Full() const { return patternLength_ == kMaxPattern; }
  // Adds one box, any of those in play, and starts a new repetition. Returns the box.
  int Grow(app::Random& random);
  // The player clicked box k as the next item of the repetition.
  Click Press(int k);

 private:
  int boxes_ = 0;
  int flashColor_ = kFlashBlue;
  std::array<int, kBoxes + 1> boxItem_{};
  int commonShape_ = 1;
  int commonColor_ = 1;
  std::array<std::int16_t, kMaxPattern + 1> pattern_{};
  int patternLength_ = 0;
  int repeatCount_ = 0;
  int score_ = 0;
};

// Which bests a finished game's score takes, given the best of the run and the all-time best
// for its number of boxes. A score equal to a best counts as a new best; a score of 0 never
// does. The all-time best is taken only together with the best of the run.
struct SimonRanking {
  bool runBest = false;
  bool allTimeBest = false;
  bool operator==(const SimonRanking&) const = default;
};
SimonRanking RankSimonScore(int score, int runBest, int allTimeBest);

}  // namespace games
