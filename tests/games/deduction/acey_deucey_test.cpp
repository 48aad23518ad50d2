// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/acey_deucey.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::AceyCard;
using games::AceyCardOf;
using games::AceyDeucey;
using testing_support::ScriptedRandom;
using End = AceyDeucey::End;
using Sound = AceyDeucey::Sound;

// Hearts by rank: 2 is card 1 .. 10 card 9, J 10, Q 11, K 12, A 13; clubs are 13 higher.
constexpr int k2 = 1, k3 = 2, k4 = 3, k5 = 4, k7 = 6, k9 = 8, k10 = 9, kK = 12, kA = 13;
constexpr int kClubs = 13, kDiamonds = 26, kSpades = 39;

// A new game whose pack starts with `first` (then the other cards in order), grey backs.
AceyDeucey dealt(const std::vector<int>& first, ScriptedRandom& random) {
  random.push(0);
  testing_support::pushShuffle(random, 52, first);
  AceyDeucey game;
  game.NewGame(random);
  return game;
}

// Each card number c gives rank (c - 1) % 13 + 1 and suit (c - 1) / 13. For example, 27 gives {1,
// 2}, the 2 of diamonds, and 52 gives {13, 3}, the Ace of spades.
TEST(AceyDeucey, CardsRunFromTwoToAceInHeartsClubsDiamondsAndSpades) {
  const std::tuple<int, AceyCard, std::string> cases[] = {
      {1, {1, 0}, "2"},   {9, {9, 0}, "10"},  {10, {10, 0}, "J"}, {11, {11, 0}, "Q"},
      {12, {12, 0}, "K"}, {13, {13, 0}, "A"}, {14, {1, 1}, "2"},  {27, {1, 2}, "2"},
      {40, {1, 3}, "2"},  {52, {13, 3}, "A"},
  };
  for (const auto& [c, card, face] : cases) {
    EXPECT_EQ(AceyCardOf(c), card) << "card " << c;
    EXPECT_EQ(games::AceyFace(c), face) << "card " << c;
  }
}

// The cases show digits grouped in threes from the right with a comma between groups, so 1234567
// becomes "1,234,567" and numbers under 1000 get no comma.
TEST(AceyDeucey, NumbersTakeACommaBetweenThousands) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},        {100, "100"},      {999, "999"},        {1000, "1,000"},
      {2000, "2,000"}, {27200, "27,200"}, {123456, "123,456"}, {1234567, "1,234,567"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(games::AceyNumber(n), text);
}

TEST(AceyDeucey, NewGameDrawsTheBackColourThenShufflesAndDealsTheFirstHand) {
  // The first random value picks the back colour, before any shuffle draws are taken. The
  // right-hand numbers are simply the colours that these draws are expected to give.
  const std::pair<double, int> cases[] = {{0.0, 7}, {0.2, 11}, {0.4, 10}, {0.6, 13}, {0.999, 14}};
  for (const auto& [draw, colour] : cases) {
    ScriptedRandom random{draw};
    testing_support::pushShuffle(random, 52, {k9, k4, k7});
    AceyDeucey game;
    game.NewGame(random);
    // When none are left over, NewGame has taken exactly one colour draw and then the 52-card
    // shuffle.
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(game.BackColor(), colour);
    EXPECT_EQ(game.Score(), 100);
    EXPECT_EQ(game.BetLimit(), 100);
    // Three of the 52 cards have been dealt, so 49 remain.
    EXPECT_EQ(game.CardsLeft(), 49);
    // The pack was scripted as 9, 4, 7. The two open cards are sorted by rank, so 4 goes low and 9
    // goes high, and the third card, 7, is the middle card.
    EXPECT_EQ(game.LowCard(), k4) << "the lower open card goes left";
    EXPECT_EQ(game.HighCard(), k9);
    EXPECT_EQ(game.MiddleCard(), k7);
    EXPECT_FALSE(game.MiddleShown());
  }
}

// Only ranks are compared, never suits. A pair of equal open ranks keeps its deal order. With a 2
// and an Ace open, every middle rank from 2 to A lies inside the range, so every middle card wins.
TEST(AceyDeucey, TheMiddleCardWinsBetweenTheOpenCardsBothEndsIncluded) {
  struct Case {
    int first, second, middle;
    int low, high;
    bool wins;
  };
  const Case cases[] = {
      {k5, k9, k5 + kClubs, k5, k9, true},
      {k9, k5, k9 + kClubs, k5, k9, true},
      {k5, k9, k4, k5, k9, false},
      {k5, k9, k10, k5, k9, false},
      {k7, k7 + kClubs, k7 + kDiamonds, k7, k7 + kClubs, true},  // equal ranks stay in order
      {k7 + kClubs, k7, k7 + kSpades, k7 + kClubs, k7, true},
      {k7, k7 + kClubs, k3, k7, k7 + kClubs, false},
      {k7, k7 + kClubs, k9, k7, k7 + kClubs, false},
      {kA, k2, k2 + kClubs, k2, kA, true},
      {kA, k2, kA + kClubs, k2, kA, true},
      {kA, k2, k7, k2, kA, true},
      {k2, kA, kK, k2, kA, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " " << c.second << " " << c.middle);
    ScriptedRandom random{};
    AceyDeucey game = dealt({c.first, c.second, c.middle}, random);
    EXPECT_EQ(game.LowCard(), c.low);
    EXPECT_EQ(game.HighCard(), c.high);
    EXPECT_EQ(game.HandWins(), c.wins);
  }
}

// A win takes two draws: the first picks the sound (0.49 gives Conwin, 0.5 gives Wow) and the
// second picks the words. A loss takes one draw, for the words only, and in these cases the sound
// depends on whether points were bet.
TEST(AceyDeucey, SettlingDrawsTheWinningSoundThenTheWordsAndMovesTheScore) {
  struct Case {
    int middle, bet;
    std::vector<double> draws;
    bool won;
    Sound sound;
    int text, score;
  };
  const Case cases[] = {
      {k7, 40, {0.49, 0.999}, true, Sound::Conwin, 2, 140},
      {k7, 0, {0.5, 0.0}, true, Sound::Wow, 0, 100},
      {k10, 40, {0.4}, false, Sound::Boing, 1, 60},
      {k10, 0, {0.7}, false, Sound::Chimes, 2, 100},
      {k7, 150, {0.0, 0.0}, true, Sound::Conwin, 0, 200},  // held to the 100 points there are
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    ScriptedRandom random{};
    AceyDeucey game = dealt({k5, k9, c.middle}, random);
    for (double d : c.draws) random.push(d);
    const AceyDeucey::Outcome out = game.SettleBet(c.bet, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_TRUE(out.settled);
    EXPECT_EQ(out.won, c.won);
    EXPECT_EQ(out.sound, c.sound);
    EXPECT_EQ(out.text, c.text);
    EXPECT_EQ(game.Score(), c.score);
    EXPECT_EQ(out.end, End::None);
    EXPECT_EQ(game.BetLimit(), c.score);
    // The middle card is already face up, so a second SettleBet reports that nothing was settled
    // and leaves the score alone.
    EXPECT_FALSE(game.SettleBet(c.bet, random).settled) << "a card turns once only";
    EXPECT_EQ(game.Score(), c.score);
  }
}

TEST(AceyDeucey, TheBetLimitFollowsTheScoreUpToTwoThousand) {
  // Five hands that always win, each betting all: 200, 400, 800, 1600, 3200.
  ScriptedRandom random{};
  // Each hand opens with a 2 and an Ace, so every middle card wins. Betting the whole limit
  // doubles the score: 100, 200, 400, 800, 1600, 3200. The limit is capped at 2000 once the score
  // passes it.
  AceyDeucey game = dealt({k2, kA, k5, k2 + kClubs, kA + kClubs, k5 + kClubs, k2 + kDiamonds,
                           kA + kDiamonds, k7, k2 + kSpades, kA + kSpades, k9, k3, kK, k10},
                          random);
  for (int limit : {200, 400, 800, 1600, 2000}) {
    // Two draws are scripted for each hand, one for the winning sound and one for the words.
    random.push(0);
    random.push(0);
    game.SettleBet(game.BetLimit(), random);
    EXPECT_EQ(game.BetLimit(), limit);
    // DealHand lays out the next three cards of the pack for the next bet.
    game.DealHand();
  }
  EXPECT_EQ(game.Score(), 3200);
}

TEST(AceyDeucey, TheGameEndsOutOfPointsOrAfterTheSeventeenthHand) {
  {
    ScriptedRandom random{};
    AceyDeucey game = dealt({k5, k9, k10}, random);
    random.push(0);
    // A middle 10 lies outside 5..9, so a bet of all 100 points brings the score to 0 and ends the
    // game at once.
    EXPECT_EQ(game.SettleBet(100, random).end, End::OutOfPoints);
    EXPECT_FALSE(game.Playing());
    EXPECT_EQ(game.Score(), 0);
  }
  {
    ScriptedRandom random{};
    // With no cards forced, the pack stays in the shuffle's own order.
    AceyDeucey game = dealt({}, random);
    for (int hand = 1; hand <= 17; ++hand) {
      SCOPED_TRACE(hand);
      // The count is checked before each hand is settled: 49 before the first hand, and 1 before
      // the seventeenth.
      EXPECT_EQ(game.CardsLeft(), 52 - 3 * hand);
      random.push(0);
      random.push(0);
      // Bets of 0 keep the score at 100 whatever the middle card is. After 17 hands only one card
      // is left, too few for another hand, so the seventeenth settlement ends the game.
      const AceyDeucey::Outcome out = game.SettleBet(0, random);
      EXPECT_EQ(out.end, hand == 17 ? End::OutOfCards : End::None);
      EXPECT_EQ(game.Playing(), hand < 17);
      if (hand < 17) game.DealHand();
    }
    EXPECT_EQ(game.Score(), 100);
  }
}

// RecordHigh writes the score into `high` and returns true only when the score is strictly
// greater: 99 is replaced by 100, but 100 against 100 is kept.
TEST(AceyDeucey, OnlyAFinalScoreAboveTheHighScoreReplacesIt) {
  struct Case {
    std::int16_t high;
    bool recorded;
    std::int16_t after;
  };
  for (const Case& c : {Case{99, true, 100}, Case{100, false, 100}, Case{5000, false, 5000}}) {
    ScriptedRandom random{};
    AceyDeucey game = dealt({}, random);
    std::int16_t high = c.high;
    EXPECT_EQ(game.RecordHigh(high), c.recorded) << c.high;
    EXPECT_EQ(high, c.after);
  }
  ScriptedRandom random{};
  AceyDeucey broke = dealt({k5, k9, k10}, random);
  random.push(0);
  broke.SettleBet(100, random);
  std::int16_t high = 0;
  // The score has fallen to 0, so even a stored high of 0 is not replaced.
  EXPECT_FALSE(broke.RecordHigh(high)) << "no points is never a high score";
}

}  // namespace
