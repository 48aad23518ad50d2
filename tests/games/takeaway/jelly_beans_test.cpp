// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/jelly_beans.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scripted_random.h"

namespace {

using games::JellyBeans;
using games::MoveStatus;
using games::NewGameChoices;
using testing_support::ScriptedRandom;

// Player 1 is you and 2 the computer; difficulty 4 is "Difficult", where the tests below use no
// chance of a random move.
constexpr NewGameChoices kOnePlayer{.players = 1, .difficulty = 4, .computerFirst = false};
constexpr NewGameChoices kTwoPlayers{.players = 2, .difficulty = 4, .computerFirst = false};

// A running game against the computer with the given jar, at "Difficult" unless changed.
JellyBeans jar(int beans, int maxTake, float chance = 0.0f) {
  JellyBeans game;
  game.running = true;
  game.players = 1;
  // The fields are set directly rather than through NewGame, so building a game this way uses no
  // draws.
  game.BeansLeft = beans;
  game.MaxTake = maxTake;
  game.RandomMoveChance = chance;
  return game;
}

// The draws of a new game with 15 beans, MaxTake 3 and every bean light blue.
ScriptedRandom fifteenBeansMaxThree() {
  // A jar draw and a MaxTake draw of 0 give the least of each, 15 beans and MaxTake 3; then one
  // colour draw per slot.
  ScriptedRandom random{0.0, 0.0};
  for (int slot = 1; slot <= 15; ++slot) random.push(0.0);
  return random;
}

// From n beans the winning take is (n − 1) mod (MaxTake + 1); when that is 0 the computer has no
// winning reply and draws a count instead, for example 35 beans with MaxTake 6 gives 34 mod 7 = 6.
TEST(JellyBeansComputer, TakesTheWinningCountAtDifficultAndMovesAtRandomFromALosingOne) {
  struct Case {
    int beans, maxTake;
    std::vector<double> draws;  // the chance draw, then the random count's draw if one is made
    int expected;
  };
  // In the case of 1 bean the count draw of 0.99 would give Int(2.97) + 1 = 3, yet only the one
  // bean can be taken.
  const Case cases[] = {
      {14, 3, {0.9}, 1},                                // leaves 13 = 3 × 4 + 1
      {13, 3, {0.9, 0.5}, 2},                           // no winning reply: Int(0.5 × 3) + 1
      {13, 3, {0.0, 0.99}, 3},                          // the chance draw is made even then
      {1, 3, {0.9, 0.99}, 1},                           // the last bean: it must take it and lose
      {5, 6, {0.9}, 4},                                 // fewer beans than MaxTake + 1: leaves 1
      {7, 6, {0.0}, 6},        {22, 6, {0.3, 0.0}, 1},  // 22 = 3 × 7 + 1
      {35, 6, {0.3}, 6},
  };
  for (const Case& c : cases) {
    JellyBeans game = jar(c.beans, c.maxTake);
    ScriptedRandom random{};
    for (double draw : c.draws) random.push(draw);
    EXPECT_EQ(game.ComputerMove(random), c.expected) << c.beans << " beans, MaxTake " << c.maxTake;
    // Every case scripts exactly the draws it expects, so a skipped or extra draw fails here.
    EXPECT_EQ(random.left(), 0u) << c.beans << " beans, MaxTake " << c.maxTake;
    EXPECT_EQ(game.BeansLeft, c.beans) << "choosing takes nothing";
  }
}

TEST(JellyBeansSetUp, NewGameDrawsTheJarMaxTakeAndColoursInThatOrder) {
  struct Case {
    NewGameChoices options;
    double beansDraw, maxTakeDraw;
    int beans, maxTake, turn;
    bool computerToMove;
  };
  const Case cases[] = {
      {kOnePlayer, 0.0, 0.0, 15, 3, 1, false},
      {{.players = 1, .difficulty = 1, .computerFirst = true}, 0.999, 0.999, 35, 6, 2, true},
      {{.players = 2, .difficulty = 1, .computerFirst = true}, 0.5, 0.5, 25, 5, 1, false},
  };
  for (const Case& c : cases) {
    // The first two draws pick the jar and MaxTake: 0.999 gives the most, 35 and 6, and 0.5 gives
    // 25 and 5.
    ScriptedRandom random{c.beansDraw, c.maxTakeDraw};
    // Each colour draw gives 9 + Int(draw × 6), for example 0.34 × 6 = 2.04 gives 11; 0.999 also
    // gives 14, so the seventh entry repeats it.
    const std::vector<double> colourDraws{0.0, 0.17, 0.34, 0.5, 0.67, 0.84, 0.999};
    const std::vector<int> colours{9, 10, 11, 12, 13, 14, 14};
    for (int slot = 1; slot <= c.beans; ++slot) random.push(colourDraws[slot % 7]);

    JellyBeans game = jar(1, 3);
    game.LastTaker = 2;  // left over from an earlier game
    // Stale values from an earlier game show that NewGame resets them: slots beyond the new jar
    // must come back as 0, not 5.
    game.BeanColor.fill(5);
    game.NewGame(c.options, random);

    EXPECT_EQ(random.left(), 0u);
    EXPECT_TRUE(game.running);
    EXPECT_EQ(game.BeansLeft, c.beans);
    EXPECT_EQ(game.MaxTake, c.maxTake);
    // With two players Turn is 1 even when computerFirst is set.
    EXPECT_EQ(game.Turn, c.turn);
    EXPECT_EQ(game.computerToMove(), c.computerToMove);
    EXPECT_EQ(game.winner(), 0);
    for (int slot = 1; slot <= JellyBeans::kSlots; ++slot)
      EXPECT_EQ(game.BeanColor[slot], slot <= c.beans ? colours[slot % 7] : 0) << "slot " << slot;
  }
}

TEST(JellyBeansGame, AgainstTheComputerWhoeverTakesTheLastBeanLoses) {
  JellyBeans game;
  ScriptedRandom random = fifteenBeansMaxThree();
  game.NewGame(kOnePlayer, random);

  JellyBeans::Move move = game.TakeBeans(2);
  // Beans leave from the highest slot down.
  EXPECT_EQ(move.emptied, (std::vector<int>{15, 14}));
  EXPECT_FALSE(move.ended);
  // 13 left is a losing count for the computer, so each of its moves is random.
  const std::vector<std::vector<double>> computerDraws{{0.5, 0.0}, {0.5, 0.99}, {0.5, 0.0}};
  const std::vector<int> yourTakes{3, 1, 3};
  for (std::size_t turn = 0; turn < yourTakes.size(); ++turn) {
    ASSERT_TRUE(game.computerToMove());
    for (double draw : computerDraws[turn]) random.push(draw);
    move = game.TakeBeans(game.ComputerMove(random));
    ASSERT_EQ(move.status, MoveStatus::kPlayed);
    ASSERT_FALSE(game.computerToMove());
    EXPECT_EQ(game.Turn, 1);
    move = game.TakeBeans(yourTakes[turn]);
  }
  EXPECT_EQ(game.BeansLeft, 1);  // 12, 9, 6, 5, 4, 1

  // From 1 bean, a losing count, the computer makes both the chance draw and the count draw.
  random.push(0.5);
  random.push(0.5);
  move = game.TakeBeans(game.ComputerMove(random));
  EXPECT_EQ(move.emptied, std::vector<int>{1});
  EXPECT_TRUE(move.ended);
  // The winner is the side that did not take the last bean, so LastTaker 2 means Player 1 wins.
  EXPECT_EQ(move.winner, 1);
  EXPECT_EQ(game.LastTaker, 2);
  EXPECT_FALSE(game.running);
  EXPECT_FALSE(game.computerToMove());
  EXPECT_EQ(random.left(), 0u);
}

TEST(JellyBeansGame, BetweenTwoPlayersTheTurnAlternatesAndTheOtherSideWins) {
  JellyBeans game;
  ScriptedRandom random = fifteenBeansMaxThree();
  game.NewGame(kTwoPlayers, random);
  // The six takes sum to 15, so Player 2 makes the sixth move and takes the last bean.
  const int takes[] = {3, 3, 3, 3, 2, 1};
  int expectedTurn = 1;
  JellyBeans::Move move;
  for (int k : takes) {
    EXPECT_EQ(game.Turn, expectedTurn);
    EXPECT_FALSE(game.computerToMove());
    move = game.TakeBeans(k);
    // The turn alternates between 1 and 2.
    expectedTurn = 3 - expectedTurn;
  }
  EXPECT_TRUE(move.ended);
  EXPECT_EQ(game.LastTaker, 2);
  EXPECT_EQ(move.winner, 1);
  // Once the game has ended, a further take is ignored.
  EXPECT_EQ(game.TakeBeans(1).status, MoveStatus::kIgnored);
}

}  // namespace
