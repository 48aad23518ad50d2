// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/awari.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "support/scripted_random.h"

namespace {

using games::Awari;
using testing_support::ScriptedRandom;
using Pits = std::array<int, 12>;  // seeds in pits 1..12

// A running game for two people with `pits` on the board and side `turn` to move.
Awari board(const Pits& pits, int turn = 1, int captured1 = 0, int captured2 = 0) {
  // Starts a two-player game with six zero draws, one per dealt pit, then overwrites every pit,
  // the turn and the captures, so each test sets its own position.
  Awari game;
  ScriptedRandom deal{0, 0, 0, 0, 0, 0};
  game.NewGame({.players = 2}, deal);
  for (std::size_t i = 0; i < 12; ++i) game.Seeds[i + 1] = static_cast<std::int16_t>(pits[i]);
  game.Turn = turn;
  // Index 0 is unused; indices 1 and 2 hold each side's captures, matching the 1-based Seeds.
  game.Captured = {0, static_cast<std::int16_t>(captured1), static_cast<std::int16_t>(captured2)};
  return game;
}

Pits pits(const Awari& game) {
  Pits p{};
  for (std::size_t i = 0; i < 12; ++i) p[i] = game.Seeds[i + 1];
  return p;
}

TEST(AwariDeal, EachDrawGivesAPitAndItsMirrorTheSameSeeds) {
  struct Case {
    double draw;
    int seeds;
  };
  // Each pair of cases sits either side of a band edge: a draw below 0.1 deals 1, then 2 up to
  // 0.3, 3 up to 0.6, 4 up to 0.9 and 5 above that.
  const Case cases[] = {{0.0, 1},  {0.09, 1}, {0.11, 2}, {0.29, 2}, {0.31, 3},
                        {0.59, 3}, {0.61, 4}, {0.89, 4}, {0.91, 5}, {0.999, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(Awari::DealFor(c.draw), c.seeds);
  }

  // The six draws fill pits 1 to 6, and pit n + 6 gets the same count as pit n; for example, 0.25
  // puts 2 in both pit 6 and pit 12.
  ScriptedRandom random{0.05, 0.15, 0.45, 0.75, 0.95, 0.25};
  Awari game;
  game.NewGame({.players = 1, .difficulty = 2, .computerFirst = true}, random);
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(pits(game), (Pits{1, 2, 3, 4, 5, 2, 1, 2, 3, 4, 5, 2}));
  EXPECT_EQ(game.Captured, (std::array<std::int16_t, 3>{0, 0, 0}));
  // computerFirst gives side 2 the first move.
  EXPECT_EQ(game.Turn, 2);
  EXPECT_FLOAT_EQ(game.RandomMoveChance, 0.5f);
}

TEST(AwariSow, DropsSeedsOneByOneAndCapturesOppositeAnEmptyPit) {
  struct Case {
    const char* name;
    Pits before;
    int turn;
    int pit;
    Pits after;
    Awari::Sowing sowing;
  };
  // Each expected sowing reads as origin pit, seeds sown, last pit and seeds captured. Pit n faces
  // pit 13 − n. In the first case, 3 seeds from pit 11 go to 12, 1 and 2; pit 2 then holds 2 and
  // faces the emptied 11, so both are captured.
  const Case cases[] = {
      {"wraps past pit 12; the emptied origin faces the last pit, so side 1 captures there",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1},
       1,
       11,
       {2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2},
       {11, 3, 2, 2}},
      {"twelve seeds feed the origin last; its facing pit holds seeds",
       {1, 1, 12, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       2,
       3,
       {2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2},
       {3, 12, 3, 0}},
      {"side 2 captures on its own side, the last seed included",
       {0, 2, 1, 3, 1, 1, 1, 1, 0, 1, 1, 1},
       2,
       2,
       {0, 0, 2, 0, 1, 1, 1, 1, 0, 1, 1, 1},
       {2, 2, 4, 4}},
      {"a last seed alone in a pit facing an empty pit is captured",
       {1, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1},
       1,
       9,
       {1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1},
       {9, 1, 10, 1}},
      {"no capture when the facing pit holds seeds, on the mover's side",
       {1, 1, 1, 1, 1, 1, 2, 0, 1, 1, 1, 1},
       1,
       7,
       {1, 1, 1, 1, 1, 1, 0, 1, 2, 1, 1, 1},
       {7, 2, 9, 0}},
      {"no capture when the facing pit holds seeds, on the other side",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
       1,
       12,
       {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
       {12, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides start with captures, 3 and 5, so the checks show that only the mover's total
    // rises, and by exactly the seeds captured.
    Awari game = board(c.before, c.turn, 3, 5);
    EXPECT_EQ(game.Sow(c.pit), c.sowing);
    EXPECT_EQ(pits(game), c.after);
    EXPECT_EQ(game.Captured[std::size_t(c.turn)], (c.turn == 1 ? 3 : 5) + c.sowing.captured);
    EXPECT_EQ(game.Captured[std::size_t(3 - c.turn)], c.turn == 1 ? 5 : 3);
  }
}

TEST(AwariPlay, RefusesTheOtherSidesPitsAndEmptyPitsChangingNothing) {
  const Pits start{1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1};
  struct Case {
    int turn;
    int pit;
  };
  // Side 1 owns pits 7 to 12 and side 2 owns pits 1 to 6. Pit 3 is side 2's, pit 8 is empty, pit 9
  // is side 1's, and pits 0 and 13 are off the board.
  for (const Case& c : {Case{1, 3}, Case{1, 8}, Case{2, 9}, Case{2, 0}, Case{1, 13}}) {
    SCOPED_TRACE(testing::Message() << "side " << c.turn << ", pit " << c.pit);
    Awari game = board(start, c.turn);
    EXPECT_FALSE(game.Play(c.pit));
    EXPECT_EQ(pits(game), start);
    EXPECT_EQ(game.Turn, c.turn);
    EXPECT_TRUE(game.running);
  }
  Awari game = board(start, 1);
  // The same board accepts side 1's pit 7 and passes the turn.
  EXPECT_TRUE(game.Play(7));
  EXPECT_EQ(game.Turn, 2);
}

TEST(AwariPlay, EndsWhenTheSideToMoveNextHasNoSeedsAndTheLargerCaptureWins) {
  struct Case {
    int captured1, captured2;
    int result;
  };
  // Side 1 sows its one seed from pit 12 into pit 1, which faces the emptied origin: it
  // captures 2 and leaves side 2 nothing to sow.
  for (const Case& c : {Case{1, 2, 1}, Case{0, 2, Awari::kDraw}, Case{0, 3, 2}}) {
    SCOPED_TRACE(testing::Message() << c.captured1 << " and " << c.captured2 << " before");
    // Side 1 ends with its earlier captures plus 2, against side 2's unchanged total: 3 to 2, 2 to
    // 2 and 2 to 3 give the three results.
    Awari game = board({1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, 1, c.captured1, c.captured2);
    EXPECT_TRUE(game.Play(12));
    EXPECT_FALSE(game.running);
    EXPECT_EQ(game.GameResult, c.result);
    EXPECT_EQ(game.Seeds[7], 2);  // seeds left count for nobody
  }
}

TEST(AwariPlay, ASideThatEmptiesItsOwnPitsPlaysOnUntilTheOtherHasMoved) {
  Awari game = board({3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1);
  ASSERT_TRUE(game.Play(12));  // into pit 1, facing the emptied pit 12: 4 captured
  EXPECT_TRUE(game.running);
  EXPECT_EQ(game.seedsOn(1), 0);
  EXPECT_EQ(game.Turn, 2);
  ASSERT_TRUE(game.Play(2));  // into pit 3, facing pit 10: empty, so 1 more captured
  // Side 1, next to move, now has no seeds, so the game ends 4 to 1.
  EXPECT_FALSE(game.running);
  EXPECT_EQ(game.GameResult, 1);
  EXPECT_EQ(game.Captured, (std::array<std::int16_t, 3>{0, 4, 1}));
}

TEST(AwariComputer, TakesTheLargestCaptureTheLowerPitOnATieOrElseARandomPit) {
  // Pit 2 captures 4 in pit 3, pit 4 captures 4 in pit 5, pit 5 captures 1 in pit 8 (facing
  // the emptied pit 5), pit 3 captures nothing.
  const Pits ties{0, 1, 3, 1, 3, 0, 2, 0, 1, 0, 1, 1};
  // As `ties`, but pit 4 captures 5 and pit 5 nothing.
  const Pits larger{0, 1, 3, 1, 4, 0, 2, 0, 1, 0, 1, 1};
  // Every sowing ends opposite seeds.
  const Pits none{1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
  struct Case {
    const char* name;
    Pits pits;
    float chance;
    std::initializer_list<double> draws;
    int pit;
  };
  // The first draw is always compared with the chance. A random pit is the draw × 6 rounded down,
  // plus one: 0.0 gives the empty pit 1, so 0.6 is drawn and gives pit 4. With none, 0.9 gives the
  // empty pit 6, so 0.2 is drawn and gives pit 2.
  const Case cases[] = {
      {"equal captures: the lower pit", ties, 0.0f, {0.5}, 2},
      {"a strictly larger capture replaces the earlier", larger, 0.0f, {0.5}, 4},
      {"the chance not above the draw: the best capture", ties, 0.5f, {0.5}, 2},
      {"the chance above the draw: a random pit, drawn again while empty",
       ties,
       0.5f,
       {0.49, 0.0, 0.6},
       4},
      {"nothing captures: a random pit, drawn again while empty", none, 0.0f, {0.5, 0.9, 0.2}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Awari game = board(c.pits, 2);
    game.RandomMoveChance = c.chance;
    ScriptedRandom random(c.draws);
    EXPECT_EQ(game.ChooseComputerPit(random), c.pit);
    EXPECT_EQ(random.left(), 0u);
    // Choosing only looks ahead: the board and the captures are left as they were.
    EXPECT_EQ(pits(game), c.pits);
    EXPECT_EQ(game.Captured, (std::array<std::int16_t, 3>{0, 0, 0}));
  }
}

}  // namespace
