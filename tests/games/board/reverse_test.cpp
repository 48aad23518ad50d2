// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/reverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/board_text.h"
#include "support/scripted_random.h"

namespace {

using games::Reverse;
using testing_support::ScriptedRandom;
using Cell = Reverse::Cell;

// A board written as eight rows from the top, '.' empty, 'x' side 1, 'o' side 2.
Reverse board(const std::string& rows) {
  Reverse game;
  testing_support::readBoard(rows, [&](int c, int r, int side) {
    game.PutDisc(r, c, side);
    ++game.DiscCount[std::size_t(side)];
  });
  return game;
}

Reverse start() {
  Reverse game;
  game.NewGame({.players = 1, .difficulty = 4, .computerFirst = true});
  return game;
}

// One draw for each empty cell in reading order: `high` at the cells listed, `low` elsewhere.
void drawPerEmptyCell(ScriptedRandom& random, const Reverse& game, double low, double high,
                      const std::vector<Cell>& at) {
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 8; ++c)
      if (game.at(r, c) == 0)
        random.push(std::find(at.begin(), at.end(), Cell{r, c}) != at.end() ? high : low);
}

TEST(ReverseBoard, StartsWithTwoDiscsOfEachSideCrosswiseInsideItsRing) {
  const Reverse game = start();
  EXPECT_EQ(game.at(4, 4), 2);
  EXPECT_EQ(game.at(4, 5), 1);
  EXPECT_EQ(game.at(5, 4), 1);
  EXPECT_EQ(game.at(5, 5), 2);
  EXPECT_EQ(game.DiscCount[1], 2);
  EXPECT_EQ(game.DiscCount[2], 2);
  EXPECT_EQ(game.Turn, 2);
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(game.at(0, i), Reverse::kBorder);
    EXPECT_EQ(game.at(9, i), Reverse::kBorder);
    EXPECT_EQ(game.at(i, 0), Reverse::kBorder);
    EXPECT_EQ(game.at(i, 9), Reverse::kBorder);
  }
}

TEST(ReverseRules, AMoveMustEncloseOrTouchOneOfTheMoversDiscs) {
  struct Case {
    const char* name;
    Cell cell;
    int side;
    bool legal;
  };
  const Case cases[] = {
      {"encloses one", {3, 4}, 1, true},
      {"touches its own disc, encloses nothing", {3, 5}, 1, true},
      {"touches its own disc diagonally", {6, 6}, 2, true},
      {"next to the other side only, nothing beyond", {3, 3}, 1, false},
      {"far from every disc", {1, 1}, 1, false},
      {"occupied", {4, 4}, 1, false},
  };
  const Reverse game = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(game.Legal(c.cell.row, c.cell.column, c.side), c.legal);
  }
}

TEST(ReverseRules, AMoveTurnsEveryEnclosedLineDirectionByDirectionFromTheFarEnd) {
  // Side 1 plays (4, 4): one disc of side 2 to turn in seven directions, two to the right.
  Reverse game = board("........ .x.x.x.. ..ooo... .xo.oox. ..ooo... .x.x.x.. ........ .......o");
  std::vector<Cell> turned;
  EXPECT_EQ(game.MakeMove(4, 4, 1, &turned), Reverse::kMoved);
  const std::vector<Cell> order{{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 6},
                                {4, 5}, {5, 3}, {5, 4}, {5, 5}};
  EXPECT_EQ(turned, order);
  for (const Cell& c : order) EXPECT_EQ(game.at(c.row, c.column), 1);
  EXPECT_EQ(game.at(4, 4), 1);
  EXPECT_EQ(game.DiscCount[1], 8 + 9 + 1);
  EXPECT_EQ(game.DiscCount[2], 1);
}

TEST(ReverseRules, ATouchingMoveTurnsNothingAndARefusedOneChangesNothing) {
  Reverse game = start();
  std::vector<Cell> turned;
  EXPECT_EQ(game.MakeMove(3, 5, 1, &turned), Reverse::kMoved);
  EXPECT_TRUE(turned.empty());
  EXPECT_EQ(game.at(3, 5), 1);
  EXPECT_EQ(game.DiscCount[1], 3);
  EXPECT_EQ(game.DiscCount[2], 2);

  const Reverse before = game;
  EXPECT_EQ(game.MakeMove(1, 1, 1), Reverse::kRefused);
  EXPECT_EQ(game.Board, before.Board);
  EXPECT_EQ(game.DiscCount, before.DiscCount);

  // A cell holding a disc takes none, not even one of the mover's own with nothing around it.
  Reverse lone = board("o....... ........ ........ ...xo... ........ ........ ........ ........");
  EXPECT_EQ(lone.MakeMove(1, 1, 2), Reverse::kRefused);
  EXPECT_EQ(lone.MakeMove(4, 5, 1), Reverse::kRefused);
  EXPECT_EQ(lone.DiscCount[1], 1);
  EXPECT_EQ(lone.DiscCount[2], 2);
}

TEST(ReverseRules, TheGameEndsWhenASideIsWipedOutOrTheBoardIsFull) {
  // Side 2's last disc turns with cells still empty: side 1 wins.
  Reverse wiped = board("........ ........ ........ ...ox... ........ ........ ........ ........");
  wiped.running = true;
  wiped.Turn = 1;
  EXPECT_EQ(wiped.Play(4, 3), Reverse::kOver);
  EXPECT_FALSE(wiped.running);
  EXPECT_EQ(wiped.GameResult, 1);
  EXPECT_EQ(wiped.DiscCount[2], 0);
  EXPECT_EQ(wiped.empties(), 61);

  // The last empty cell filled to 32 each: a draw.
  Reverse full = board(".xxxxxxx xxxxxxxx xxxxxxxx xxxxxxxx oooooooo oooooooo oooooooo oooooooo");
  full.running = true;
  full.Turn = 1;
  EXPECT_EQ(full.Play(1, 1), Reverse::kOver);
  EXPECT_EQ(full.GameResult, Reverse::kDraw);

  // Otherwise the turn passes, and a refused move keeps it.
  Reverse game = start();
  game.Turn = 1;
  EXPECT_EQ(game.Play(1, 1), Reverse::kRefused);
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(game.Play(3, 4), Reverse::kMoved);
  EXPECT_EQ(game.Turn, 2);
  EXPECT_TRUE(game.running);
  game.Pass();
  EXPECT_EQ(game.Turn, 1);
}

TEST(ReverseComputer, WeighsFlipsByRingWithHalvesRoundedToEven) {
  struct Case {
    int flips;
    Cell cell;
    int weight;
  };
  const Case cases[] = {
      {3, {1, 1}, 6},  // corner: doubled
      {3, {1, 4}, 6},  // edge: doubled
      {3, {5, 5}, 3},  // centre
      {1, {2, 2}, 0},  // second ring: 0.5 to 0
      {3, {2, 5}, 2},  // 1.5 to 2
      {5, {7, 7}, 2},  // 2.5 to 2
      {7, {3, 2}, 4},  // 3.5 to 4
      {1, {1, 2}, 0},  // next to a corner: 2, 1, 0.5 to 0
      {3, {7, 1}, 2},  // 6, 3, 1.5 to 2
      {5, {8, 7}, 2},  // 10, 5, 2.5 to 2
      {2, {8, 2}, 1},  // 4, 2, 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flips << " at " << c.cell.row << "," << c.cell.column);
    EXPECT_EQ(Reverse::Weigh(c.flips, c.cell.row, c.cell.column), c.weight);
  }
}

TEST(ReverseComputer, OfEqualScoresALaterCellReplacesTheChoiceWithADrawOfAtLeastPointThree) {
  // At the start the computer has four moves of one flip each, in reading order (3, 5),
  // (4, 6), (5, 3), (6, 4).
  struct Case {
    const char* name;
    std::vector<Cell> high;  // the cells whose draw is 0.3; all others draw 0.29
    Cell expected;
  };
  const Case cases[] = {
      {"every draw below 0.3: the first", {}, {3, 5}},
      {"every draw at 0.3: the last", {{3, 5}, {4, 6}, {5, 3}, {6, 4}}, {6, 4}},
      {"0.3 at the third only", {{5, 3}}, {5, 3}},
      {"0.3 at a cell that scores nothing changes nothing", {{1, 1}, {4, 6}}, {4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reverse game = start();
    ScriptedRandom random{0.5};
    drawPerEmptyCell(random, game, 0.29, 0.3, c.high);
    EXPECT_EQ(game.ChooseMove(random), Reverse::Choice{c.expected});
    EXPECT_EQ(random.left(), 0u) << "one draw for the chance and one for each empty cell";
  }
}

TEST(ReverseComputer, PassesWhenEveryCellScoresNothingThoughAMoveIsLegal) {
  // One flip on the second ring rounds to 0.
  const Reverse game =
      board("........ ...xo... ........ ........ ........ ........ ........ ........");
  ASSERT_TRUE(game.Legal(1, 5, 2));
  ScriptedRandom random{0.5};
  drawPerEmptyCell(random, game, 0.5, 0.5, {});
  EXPECT_TRUE(game.ChooseMove(random).pass());
  EXPECT_EQ(random.left(), 0u);
}

TEST(ReverseComputer, ARandomMoveTakesTheDrawnEmptyCellIfLegalAndPassesAfterItsTries) {
  Reverse game = start();
  game.RandomMoveChance = 1.0f;
  // The first empty cell (1, 1) is not legal; the 21st, (3, 5), is.
  ScriptedRandom random{0.99, 0.0, 20.5 / 60};
  EXPECT_EQ(game.ChooseMove(random), (Reverse::Choice{{3, 5}}));
  EXPECT_EQ(random.left(), 0u);

  // Side 2's one disc walled in along every line: no empty cell is legal for it. The try
  // after the 150th is drawn and given up.
  Reverse walled = board("oxxxxxxx xx...... x.x..... x..x.... x...x... x....x.. x.....x. x......x");
  walled.RandomMoveChance = 1.0f;
  ScriptedRandom tries{0.0};
  for (int i = 0; i < 151; ++i) tries.push(0.5);
  EXPECT_TRUE(walled.ChooseMove(tries).pass());
  EXPECT_EQ(tries.left(), 0u);
}

}  // namespace
