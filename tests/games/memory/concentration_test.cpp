// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/concentration.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::ConcCard;
using games::ConcCardOf;
using games::Concentration;
using games::ConcTable;
using testing_support::ScriptedRandom;
using Pick = Concentration::Pick;

// A table of `cards` dealt in pack order (position p holds card p: ranks 1 1 2 2 3 3 ..).
Concentration dealt(int cards, int players) {
  // Scripted draws: first the shuffle that leaves the pack in order, then two 0s for the back
  // colour and the hatch.
  ScriptedRandom random{};
  testing_support::pushShuffle(random, cards, {});
  random.push(0);
  random.push(0);
  Concentration game;
  game.NewGame(cards, players, random);
  return game;
}

// Picks the positions in turn; the results, one letter each: F first, P pair, M miss,
// C cleared, - ignored.
std::string play(Concentration& game, const std::vector<int>& positions) {
  std::string results;
  // PickCard's result indexes the string, so its letters follow the result's values: ignored,
  // first, pair, miss, cleared.
  for (int p : positions) results += "-FPMC"[int(game.PickCard(p))];
  return results;
}

TEST(Concentration, CardsRunThroughTheRanksByPairsInSpadesAndDiamondsThenClubsAndHearts) {
  // The cases fit rank ((c - 1) % 26) / 2 + 1 and suit 2 × ((c - 1) / 26) + (c - 1) % 2: card 51
  // is rank 13, suit 2.
  const std::pair<int, ConcCard> cases[] = {
      {1, {1, 0}},   {2, {1, 1}},  {3, {2, 0}},  {20, {10, 1}}, {21, {11, 0}}, {24, {12, 1}},
      {26, {13, 1}}, {27, {1, 2}}, {28, {1, 3}}, {51, {13, 2}}, {52, {13, 3}}};
  for (const auto& [c, card] : cases) EXPECT_EQ(ConcCardOf(c), card) << "card " << c;
}

TEST(Concentration, EveryRankInPlayLiesOnTheTableTwiceOrFourTimes) {
  // In pack order the first 26 cards hold every rank twice, so 36 cards add ranks 1 to 5 again:
  // those five lie four times and the rest twice.
  for (const auto& [cards, fourfold] : {std::pair{36, 5}, {52, 13}, {26, 0}, {2, 0}}) {
    std::map<int, int> count;
    Concentration game = dealt(cards, 1);
    for (int p = 1; p <= cards; ++p) ++count[game.CardAt(p).rank];
    for (const auto& [rank, n] : count)
      EXPECT_EQ(n, rank <= fourfold ? 4 : 2) << cards << " cards, rank " << rank;
  }
}

TEST(Concentration, MendsTheNumberOfCardsToAnEvenCountFromTwoToFiftyTwo) {
  // Counts below 2 become 2, counts above 52 become 52, and odd counts drop by one: 51 gives 50.
  const std::pair<int, int> cases[] = {{-4, 2},  {0, 2},   {1, 2},   {2, 2},   {3, 2},
                                       {36, 36}, {51, 50}, {52, 52}, {53, 52}, {400, 52}};
  for (const auto& [given, mended] : cases) EXPECT_EQ(games::MendConcCards(given), mended) << given;
}

TEST(Concentration, NewGameShufflesThenDrawsTheBackColourThenTheHatch) {
  struct Case {
    double colour, hatch;
    int backColor, backHatch;
  };
  // Hatch draws 0, 0.25, 0.5 and 0.75 give 4 to 7, and 0.999 stays at 7; the colour draws are
  // pinned case by case.
  const Case cases[] = {{0.0, 0.0, 12, 4},
                        {0.2, 0.25, 9, 5},
                        {0.4, 0.5, 10, 6},
                        {0.6, 0.75, 13, 7},
                        {0.999, 0.999, 14, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    ScriptedRandom random{};
    // The shuffle puts cards 5, 2 and 6 first; the rest follow in order.
    testing_support::pushShuffle(random, 6, {5, 2, 6});
    random.push(c.colour);
    random.push(c.hatch);
    Concentration game;
    game.NewGame(6, 2, random);
    // Exactly the shuffle's draws and the two for the back are used.
    EXPECT_EQ(random.left(), 0u);
    const std::vector<int> deck = {game.CardNumber(1), game.CardNumber(2), game.CardNumber(3),
                                   game.CardNumber(4), game.CardNumber(5), game.CardNumber(6)};
    EXPECT_EQ(deck, (std::vector<int>{5, 2, 6, 1, 3, 4}));
    EXPECT_EQ(game.BackColor(), c.backColor);
    EXPECT_EQ(game.Hatch(), c.backHatch);
    EXPECT_EQ(game.CardsLeft(), 6);
    EXPECT_FALSE(game.Pickable(7)) << "no card beyond those dealt";
  }
}

TEST(Concentration, APairLeavesTheTableAndTheSamePlayerGoesOn) {
  Concentration game = dealt(6, 2);
  EXPECT_EQ(play(game, {1, 1}), "F-") << "the card already up cannot be the second pick";
  EXPECT_EQ(game.PickSlot(), 2);
  // Position 2 holds the other ace, so the pair is made.
  EXPECT_EQ(play(game, {2}), "P");
  EXPECT_EQ(game.Matches(1), 1);
  // A pair keeps the turn with player 1.
  EXPECT_EQ(game.CurrentPlayer(), 1);
  EXPECT_EQ(game.CardsLeft(), 4);
  EXPECT_EQ(game.CardClicks(), 2) << "the ignored click is not counted";
  EXPECT_FALSE(game.CardThere(1));
  EXPECT_FALSE(game.CardThere(2));
  EXPECT_EQ(play(game, {1, 2, 3}), "--F") << "empty places cannot be picked";
}

TEST(Concentration, AMissTurnsBothCardsBackAndPassesTheTurnBetweenTwoPlayers) {
  for (int players : {1, 2}) {
    Concentration game = dealt(6, players);
    // Ranks 1 and 2 miss; both go back face down and can be picked again.
    EXPECT_EQ(play(game, {1, 3}), "FM");
    EXPECT_TRUE(game.Pickable(1));
    EXPECT_TRUE(game.Pickable(3));
    EXPECT_TRUE(game.CardThere(1));
    EXPECT_EQ(game.PickSlot(), 1);
    // With one player the turn stays.
    EXPECT_EQ(game.CurrentPlayer(), players == 2 ? 2 : 1);
    EXPECT_EQ(game.Matches(1) + game.Matches(2), 0);
    EXPECT_EQ(game.CardClicks(), 2);
  }
}

TEST(Concentration, TheLastPairEndsTheGameWithThePairsCounted) {
  struct Case {
    int cards, players;
    std::vector<int> picks;
    std::string results;
    int matches1, matches2;
  };
  // In the 4-card, 2-player game player 1 misses, so player 2 takes both pairs; in the 8-card game
  // each player makes two.
  const Case cases[] = {
      {2, 1, {1, 2}, "FC", 1, 0},
      {2, 2, {1, 2}, "FC", 1, 0},
      {4, 2, {1, 3, 1, 2, 3, 4}, "FMFPFC", 0, 2},
      {8, 2, {1, 2, 3, 4, 5, 7, 5, 6, 7, 8}, "FPFPFMFPFC", 2, 2},
      {4, 1, {1, 3, 3, 4, 1, 2}, "FMFPFC", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.results);
    Concentration game = dealt(c.cards, c.players);
    EXPECT_EQ(play(game, c.picks), c.results);
    EXPECT_FALSE(game.Playing());
    EXPECT_EQ(game.CardsLeft(), 0);
    EXPECT_EQ(game.Matches(1), c.matches1);
    EXPECT_EQ(game.Matches(2), c.matches2);
    // Every pick here counts, as none is ignored.
    EXPECT_EQ(game.CardClicks(), int(c.picks.size()));
  }
}

// Cards are (screen - 240) / 13 twips wide from a 120-twip margin, with rows 975 apart: at 19200
// twips card 1 ends at 1578.46, so x 1578 is card 1 and 1579 is card 2, and the table ends at x
// 19080 and y 4020.
TEST(ConcTable, MapsAPointToTheCardUnderItWithTheRightAndBottomEdgesOff) {
  struct Case {
    int screenTw, x, y, position;
  };
  // 1280 pixels: cards 1458.46 twips wide, the thirteenth ending at 19080.
  // 800 pixels: cards 904.62 twips wide, the thirteenth ending at 11880.
  const Case cases[] = {
      {19200, 120, 120, 1},    {19200, 119, 500, 0},     {19200, 500, 119, 0},
      {19200, 1578, 1094, 1},  {19200, 1579, 1094, 2},   {19200, 1578, 1095, 14},
      {19200, 19079, 120, 13}, {19200, 19080, 120, 0},   {19200, 19079, 4019, 52},
      {19200, 120, 4019, 40},  {19200, 120, 4020, 0},    {12000, 1024, 120, 1},
      {12000, 1025, 120, 2},   {12000, 11879, 4019, 52}, {12000, 11880, 4019, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConcTable(c.screenTw).PositionAt(c.x, c.y), c.position)
        << c.screenTw << " twips wide, at " << c.x << "," << c.y;
  }
  const ConcTable wide(19200);
  // Left edges are rounded to whole twips: 120 + 12 × 1458.46 = 17621.54 gives 17622, and card 14
  // starts the second row at 1095.
  EXPECT_EQ(wide.LeftTw(2), 1578);
  EXPECT_EQ(wide.LeftTw(13), 17622);
  EXPECT_EQ(wide.LeftTw(14), 120);
  EXPECT_EQ(wide.TopTw(14), 1095);
}

}  // namespace
