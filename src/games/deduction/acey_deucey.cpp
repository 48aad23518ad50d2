// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/acey_deucey.h"

#include <algorithm>
#include <utility>

#include "app/random.h"

namespace games {

// Card numbers run through one suit before the next: card 14 is rank 1, the two, of suit 1, and
// card 52 is rank 13, the ace, of suit 3.
AceyCard AceyCardOf(int c) {
  return {(c - 1) % 13 + 1, (c - 1) / 13};
}

std::string AceyFace(int c) {
  static const char* const kFaces[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  return kFaces[(c - 1) % 13];
}

// Digits are written left to right with a comma wherever a multiple of three digits remains:
// 1234567 gets commas before its 2 and its 5, giving "1,234,567"; a minus sign goes in front.
std::string AceyNumber(int n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

void AceyDeucey::NewGame(app::Random& random) {
  static constexpr int kBackColors[] = {7, 11, 10, 13, 14};
  backColor_ = kBackColors[random.below(5)];
  score_ = kStartScore;
  betLimit_ = kStartScore;
  deck_.fill(0);
  app::Shuffle(kCards, deck_, random);
  dealPos_ = 1;
  playing_ = true;
  DealHand();
}

void AceyDeucey::DealHand() {
  low_ = deck_[std::size_t(dealPos_)];
  high_ = deck_[std::size_t(dealPos_ + 1)];
  middle_ = deck_[std::size_t(dealPos_ + 2)];
  // Only the two open cards are ordered, so low_ never outranks high_; dealPos_ then moves past
  // all three, to 4 after the first hand.
  if (AceyCardOf(high_).rank < AceyCardOf(low_).rank) std::swap(low_, high_);
  middleShown_ = false;
  dealPos_ += 3;
}

bool AceyDeucey::HandWins() const {
  const int rank = AceyCardOf(middle_).rank;
  // Both ends count: a middle card of the same rank as either open card wins.
  return AceyCardOf(low_).rank <= rank && rank <= AceyCardOf(high_).rank;
}

AceyDeucey::Outcome AceyDeucey::SettleBet(int bet, app::Random& random) {
  Outcome out;
  if (!playing_ || middleShown_) return out;
  middleShown_ = true;
  out.settled = true;
  out.bet = std::clamp(bet, 0, betLimit_);
  out.won = HandWins();
  if (out.won) {
    out.sound = random.next() < 0.5 ? Sound::Conwin : Sound::Wow;
    score_ += out.bet;
  } else if (out.bet > 0) {
    out.sound = Sound::Boing;
    score_ -= out.bet;
  } else {
    out.sound = Sound::Chimes;
  }
  out.text = random.below(3);

  // After the seventeenth hand dealPos_ is 52, leaving one card, too few for another hand;
  // otherwise the next limit is the new score, capped at 2000.
  if (score_ == 0) {
    out.end = End::OutOfPoints;
  } else if (dealPos_ == kCards) {
    out.end = End::OutOfCards;
  } else {
    betLimit_ = std::min(score_, kBetLimit);
  }
  if (out.end != End::None) playing_ = false;
  return out;
}

bool AceyDeucey::RecordHigh(std::int16_t& high) const {
  if (score_ <= high) return false;
  high = std::int16_t(score_);
  return true;
}

}  // namespace games
