// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_says.h"

#include "app/random.h"

namespace games {

// The draws follow a fixed order, so the same random sequence always gives the same game. The
// items are shuffled over all nine boxes even when fewer are in play.
void SimonSays::NewGame(int boxes, app::Random& random) {
  boxes_ = boxes;
  flashColor_ = random.next() < 0.5 ? kFlashBlue : kFlashRed;
  app::Shuffle(kBoxes, boxItem_, random);
  commonShape_ = random.below(kBoxes) + 1;
  commonColor_ = random.below(kBoxes) + 1;
  pattern_.fill(0);
  patternLength_ = 0;
  repeatCount_ = 0;
  score_ = 0;
}

int SimonSays::Grow(app::Random& random) {
  repeatCount_ = 0;
  // The repetition count is reset before the Full check, so a full pattern still starts a new
  // repetition; 0 means no box was added.
  if (Full()) return 0;
  ++patternLength_;
  const int box = random.below(boxes_) + 1;
  // The pattern counts from 1, and slot 0 is never used.
  pattern_[std::size_t(patternLength_)] = std::int16_t(box);
  return box;
}

SimonSays::Click SimonSays::Press(int k) {
  ++repeatCount_;
  // With pattern 3, 7: pressing 3 makes the count 1 (Continue), then pressing 7 makes it 2, equal
  // to the length (Complete, score 2). Any further press passes the length and is Wrong.
  if (repeatCount_ > patternLength_ || k != pattern_[std::size_t(repeatCount_)]) {
    return Click::Wrong;
  }
  if (repeatCount_ < patternLength_) return Click::Continue;
  score_ = repeatCount_;
  return Click::Complete;
}

SimonRanking RankSimonScore(int score, int runBest, int allTimeBest) {
  SimonRanking ranking;
  // A score of 0, or one below the run's best, takes neither best; an equal score passes.
  if (score == 0 || score < runBest) return ranking;
  ranking.runBest = true;
  ranking.allTimeBest = score >= allTimeBest;
  return ranking;
}

}  // namespace games
