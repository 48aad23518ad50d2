// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/build_a_wall.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::BuildAWall;
using games::MoveStatus;
using games::NewGameChoices;
using testing_support::ScriptedRandom;

constexpr NewGameChoices kYouFirst{.players = 1, .difficulty = 4, .computerFirst = false};
constexpr NewGameChoices kComputerFirst{.players = 1, .difficulty = 4, .computerFirst = true};
// With two people Player 1 begins whatever the option says.
constexpr NewGameChoices kTwoPlayersEasiest{.players = 2, .difficulty = 1, .computerFirst = true};

// A running game against the computer with `left` blocks still to add, at "Difficult" unless
// changed.
BuildAWall wall(int left, int maxTake, float chance = 0.0f) {
  BuildAWall game;
  game.running = true;
  game.players = 1;
  game.BlocksToAdd = left;
  game.MaxTake = maxTake;
  game.RandomMoveChance = chance;
  return game;
}

// The draws of a new game: colour, picture, blocks to add, MaxTake, then the 39 draws of the
// building order, all alike.
ScriptedRandom setUpDraws(double colour, double picture, double toAdd, double maxTake,
                          double order) {
  ScriptedRandom random{colour, picture, toAdd, maxTake};
  for (int k = BuildAWall::kCells; k >= 2; --k) random.push(order);
  return random;
}

// 15 blocks to add with MaxTake 3. Draws of 0 build in the order 2, 3, .., 40, 1, so cells
// 2..26 start built and the players add 27..40 and then 1.
ScriptedRandom fifteenBlocksMaxThree() {
  return setUpDraws(0.0, 0.0, 0.0, 0.0, 0.0);
}

std::set<int> builtCells(const BuildAWall& game) {
  std::set<int> cells;
  for (int k = 1; k <= BuildAWall::kCells; ++k)
    if (game.hasBlock(BuildAWall::cellAt(k))) cells.insert(k);
  return cells;
}

std::set<int> range(int from, int to) {
  std::set<int> cells;
  for (int k = from; k <= to; ++k) cells.insert(k);
  return cells;
}

TEST(BuildAWallComputer, LeavesAMultipleOfMaxTakePlusOneAtDifficultElseMovesAtRandom) {
  struct Case {
    int left, maxTake;
    std::vector<double> draws;  // the chance draw, then the random count's draw if one is made
    int expected;
  };
  const Case cases[] = {
      {9, 3, {0.9}, 1},                                 // leaves 8
      {8, 3, {0.9, 0.5}, 2},                            // a multiple of 4: Int(0.5 × 3) + 1
      {4, 3, {0.0, 0.99}, 3},                           // the chance draw is made even then
      {3, 3, {0.9}, 3},                                 // completes the wall
      {1, 7, {0.9}, 1},        {16, 7, {0.9, 0.0}, 1},  // a multiple of 8
      {15, 7, {0.9}, 7},                                // leaves 8
      {40, 6, {0.9}, 5},                                // leaves 35
      {40, 7, {0.9, 0.99}, 7},                          // 40 = 5 × 8
  };
  for (const Case& c : cases) {
    BuildAWall game = wall(c.left, c.maxTake);
    ScriptedRandom random{};
    for (double draw : c.draws) random.push(draw);
    EXPECT_EQ(game.ComputerMove(random), c.expected) << c.left << " to add, MaxTake " << c.maxTake;
    EXPECT_EQ(random.left(), 0u) << c.left << " to add, MaxTake " << c.maxTake;
    EXPECT_EQ(game.blocksLeft(), c.left) << "choosing adds nothing";
  }
}

TEST(BuildAWallSetUp, NewGameDrawsColourPictureCountsAndOrderAndBuildsTheRest) {
  struct Case {
    NewGameChoices options;
    std::vector<double> draws;  // colour, picture, blocks to add, MaxTake, building order
    int colour, picture, toAdd, maxTake, firstBuilt, turn;
    std::set<int> built;
  };
  const Case cases[] = {
      {kYouFirst, {0.0, 0.0, 0.0, 0.0, 0.0}, 9, 0, 15, 3, 2, 1, range(2, 26)},
      {kComputerFirst, {0.999, 0.999, 0.999, 0.999, 0.999}, 14, 7, 40, 7, 1, 2, {}},
      {kTwoPlayersEasiest, {0.5, 0.5, 0.5, 0.5, 0.999}, 12, 4, 28, 5, 1, 1, range(1, 12)},
  };
  for (const Case& c : cases) {
    ScriptedRandom random = setUpDraws(c.draws[0], c.draws[1], c.draws[2], c.draws[3], c.draws[4]);
    BuildAWall game = wall(1, 3);
    for (auto& column : game.WallCells) column.fill(1);  // the wall of an earlier game
    game.LastTaker = 1;
    game.BlocksAdded = 1;
    game.NewGame(c.options, random);

    EXPECT_EQ(random.left(), 0u);
    EXPECT_TRUE(game.running);
    EXPECT_EQ(game.BlockColor, c.colour);
    EXPECT_EQ(game.picture, c.picture);
    EXPECT_EQ(game.BlocksToAdd, c.toAdd);
    EXPECT_EQ(game.BlocksAdded, 0);
    EXPECT_EQ(game.MaxTake, c.maxTake);
    EXPECT_EQ(game.Turn, c.turn);
    EXPECT_EQ(game.winner(), 0);
    EXPECT_EQ(game.BuildOrder[1], c.firstBuilt);
    EXPECT_EQ(builtCells(game), c.built);
  }
}

TEST(BuildAWallGame, TheComputerBuildsInOrderAndWinsByLayingTheLastBlock) {
  BuildAWall game;
  ScriptedRandom random = fifteenBlocksMaxThree();
  game.NewGame(kComputerFirst, random);

  ASSERT_TRUE(game.computerToMove());
  random.push(0.5);
  BuildAWall::Move move = game.AddBlocks(game.ComputerMove(random));
  EXPECT_EQ(move.cells, (std::vector<int>{27, 28, 29}));
  // Cells 27..29 are row 4, columns 3..5; cell 30, the next to build, stays empty.
  EXPECT_EQ(game.WallCells[3][4], 1);
  EXPECT_EQ(game.WallCells[5][4], 1);
  EXPECT_EQ(game.WallCells[6][4], 0);
  const int yourAdds[] = {1, 2, 3};
  for (int k : yourAdds) {
    ASSERT_FALSE(game.computerToMove());
    EXPECT_EQ(game.Turn, 1);
    game.AddBlocks(k);
    ASSERT_TRUE(game.computerToMove());
    random.push(0.5);
    move = game.AddBlocks(game.ComputerMove(random));  // leaves 8, 4, then completes the wall
  }
  EXPECT_EQ(move.cells, std::vector<int>{1});
  EXPECT_TRUE(move.ended);
  EXPECT_EQ(move.winner, 2);
  EXPECT_EQ(game.LastTaker, 2);
  EXPECT_FALSE(game.running);
  EXPECT_EQ(builtCells(game), range(1, 40));
  EXPECT_EQ(random.left(), 0u);
}

TEST(BuildAWallGame, CompletingTheWallYourselfWins) {
  BuildAWall game;
  ScriptedRandom random = fifteenBlocksMaxThree();
  game.NewGame(kYouFirst, random);
  // You leave multiples of 4, so each computer move is random.
  const std::vector<std::vector<double>> computerDraws{{0.5, 0.0}, {0.5, 0.99}, {0.5, 0.5}};
  const int yourAdds[] = {3, 3, 1};
  BuildAWall::Move move;
  for (std::size_t turn = 0; turn < computerDraws.size(); ++turn) {
    EXPECT_EQ(game.AddBlocks(yourAdds[turn]).status, MoveStatus::kPlayed);
    ASSERT_TRUE(game.computerToMove());
    for (double draw : computerDraws[turn]) random.push(draw);
    move = game.AddBlocks(game.ComputerMove(random));
    EXPECT_FALSE(move.ended);
  }
  EXPECT_EQ(game.blocksLeft(), 2);  // 12, 11, 8, 5, 4, 2

  move = game.AddBlocks(2);
  EXPECT_EQ(move.cells, (std::vector<int>{40, 1}));
  EXPECT_TRUE(move.ended);
  EXPECT_EQ(move.winner, 1);
  EXPECT_EQ(game.LastTaker, 1);
  EXPECT_FALSE(game.computerToMove());
  EXPECT_EQ(random.left(), 0u);
}

}  // namespace
