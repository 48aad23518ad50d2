// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace app {
class Random;
}

namespace games {

// A card of the pack by its number 1..52: ranks run 2, 3, .. 10, J, Q, K, A within a suit, so
// rank 1 is the two and 13 the ace, the highest card; suit 0 hearts, 1 clubs, 2 diamonds,
// 3 spades.
struct AceyCard {
  int rank;
  int suit;
  bool operator==(const AceyCard&) const = default;
};
AceyCard AceyCardOf(int c);
// What the card shows: "2" .. "10", "J", "Q", "K", "A".
std::string AceyFace(int c);

// "2,000": whole numbers with a comma between thousands, whatever the reader's language.
std::string AceyNumber(int n);

// One game of Acey Deucey: the pack, the hand on the table, the points.
class AceyDeucey {
 public:
  static constexpr int kCards = 52;
  static constexpr int kStartScore = 100;
  static constexpr int kBetLimit = 2000;

  enum class Sound { Conwin, Wow, Boing, Chimes };
  enum class End { None, OutOfPoints, OutOfCards };

  // What turning the middle card did.
  struct Outcome {
    bool settled = false;  // false: nothing happened (no game, or the card was already up)
    bool won = false;
    int bet = 0;  // the bet that counted, within the limit
    Sound sound = Sound::Chimes;
    int text = 0;  // which of the three words of its kind, 0..2
    End end = End::None;
  };

  // A new game of 100 points. Draws, in order: the back colour of the middle card, the
  // shuffle. Then the first hand is dealt.
  void NewGame(app::Random& random);
  // The next three cards: the two open ones ordered by rank (equal ranks stay in order), the
  // middle one face down.
  void DealHand();
  // Turns the middle card with `bet` on it (held within 0..BetLimit()). A win draws its sound,
  // then its words; a loss draws its words.
  Outcome SettleBet(int bet, app::Random& random);
  void Stop() { playing_ = false; }
  // Whether the final score beats `high`; if so it becomes the new high score.
  bool RecordHigh(std::int16_t& high) const;

  bool Playing() const { return playing_; }
  int Score() const { return score_; }
  // The most that can be bet now: the points, at most 2000 (100 at the start of a game).
  int BetLimit() const { return betLimit_; }
  // The cards not yet dealt, 49 after the first hand and 1 after the seventeenth.
  int CardsLeft() const { return kCards + 1 - dealPos_; }
  int LowCard() const { return low_; }
  int HighCard() const { return high_; }
  int MiddleCard() const { return middle_; }
  bool MiddleShown() const { return middleShown_; }
  bool HandWins() const;
  // The palette colour of the middle card's back: 7, 11, 10, 13 or 14.
  int BackColor() const { return backColor_; }
  int DealPos() const { return dealPos_; }
  int Deck(int i) const { return deck_[std::size_t(i)]; }

 private:
  std::array<int, kCards + 1> deck_{};
  int dealPos_ = 1;
  int low_ = 0;
  int high_ = 0;
  int middle_ = 0;
  int score_ = kStartScore;
  int betLimit_ = kStartScore;
  int backColor_ = 7;
  bool middleShown_ = true;
  bool playing_ = false;
};

}  // namespace games
