// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/codebreaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::Codebreaker;
using games::CodeScore;
using games::CodeShape;
using testing_support::ScriptedRandom;
using Entry = Codebreaker::Entry;

// Colours by their key letters: "RRYB".
std::vector<int> pegs(const std::string& letters) {
  // A letter's colour is its index in this string plus one: R is 1, Y is 2, and so on up to Q at
  // 8.
  const std::string keys = "RYBGWPAQ";
  std::vector<int> out;
  for (const char c : letters) out.push_back(int(keys.find(c)) + 1);
  return out;
}

// A score is {exact, colour only}. For RRYB against RYRR, position 1 is exact. The remaining code
// letters R, Y, B and guess letters Y, R, R share one R and one Y, giving {1, 2}.
TEST(CodebreakerScore, CountsExactThenColourOnlyEachPegOnce) {
  struct Case {
    const char* code;
    const char* guess;
    CodeScore score;
  };
  const Case cases[] = {
      {"RRYB", "RYRR", {1, 2}},    // repeats in both: R counts twice, not three times
      {"RYBG", "GBYR", {0, 4}},    // all colour-only
      {"RYBG", "RRRR", {1, 0}},    // the exact R is not counted again
      {"RYBGW", "RYBGW", {5, 0}},  // all exact
      {"RRYY", "BGWP", {0, 0}},    // nothing
      {"RYBG", "YYRR", {1, 1}},    // repeats in the guess only
      {"WWWR", "RWYY", {1, 1}},    // repeats in the code only
      {"RYRY", "RRYY", {2, 2}},   {"RRYY", "YYRR", {0, 4}},
      {"RY", "YR", {0, 2}},       {"QQ", "QA", {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.guess);
    // ScoreGuess takes the guess first and the code second.
    EXPECT_EQ(games::ScoreGuess(pegs(c.guess), pegs(c.code)), c.score);
  }
}

// Every pair is checked against a formula: colour-only equals, summed over each colour, the
// smaller of its counts in code and guess, minus the exact matches.
TEST(CodebreakerScore, ColourOnlyIsTheSharedColoursLessTheExact) {
  // Every code and guess of three positions over three colours.
  std::vector<std::vector<int>> all;
  // i is read as three base-3 digits, each plus one. For example, i = 5 gives {1, 2, 3}.
  for (int i = 0; i < 27; ++i) all.push_back({i / 9 + 1, i / 3 % 3 + 1, i % 3 + 1});
  for (const auto& code : all) {
    for (const auto& guess : all) {
      int exact = 0;
      int shared = 0;
      for (std::size_t j = 0; j < 3; ++j) exact += code[j] == guess[j];
      for (int colour = 1; colour <= 3; ++colour)
        shared += std::min(std::count(code.begin(), code.end(), colour),
                           std::count(guess.begin(), guess.end(), colour));
      EXPECT_EQ(games::ScoreGuess(guess, code), (CodeScore{exact, shared - exact}));
    }
  }
}

// With repeats, each position takes floor(draw × C) + 1, for example 0.34 × 6 = 2.04, giving 3.
// Without repeats, C - 1 draws shuffle 1..C and the code takes the first positions. For example,
// [1,2,3,4] with 0.99, 0.0, 0.5 keeps 4, swaps positions 3 and 1, then keeps 2, giving 3, 2, 1.
TEST(CodebreakerCode, DrawsOnePerPositionWithRepeatsAndShufflesWithout) {
  struct Case {
    const char* name;
    CodeShape shape;
    std::vector<double> draws;
    std::vector<int> code;
  };
  const Case cases[] = {
      {"repeats: draw x C rounded down, plus 1, per position",
       {4, 6, true},
       {0.0, 0.5, 0.999, 0.34},
       {1, 4, 6, 3}},
      {"repeats may repeat", {3, 2, true}, {0.7, 0.7, 0.1}, {2, 2, 1}},
      // Shuffle of 1..C: position k (from C down to 2) swaps with position draw x k rounded down,
      // plus 1.
      {"no repeats: the first positions of a shuffle", {3, 4, false}, {0.99, 0.0, 0.5}, {3, 2, 1}},
      {"two of two, swapped", {2, 2, false}, {0.0}, {2, 1}},
      {"two of two, kept", {2, 2, false}, {0.9}, {1, 2}},
      {"five of five", {5, 5, false}, {0.0, 0.0, 0.0, 0.0}, {2, 3, 4, 5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random{};
    for (double d : c.draws) random.push(d);
    Codebreaker game;
    game.NewGame(c.shape, random);
    // Repeats use one draw per position; a shuffle uses C - 1 draws whatever the number of
    // positions.
    EXPECT_EQ(random.left(), 0u) << "every draw used, none more";
    std::vector<int> code;
    for (int pos = 1; pos <= c.shape.positions; ++pos) code.push_back(game.HiddenCode(pos));
    EXPECT_EQ(code, c.code);
    EXPECT_TRUE(game.Playing());
    EXPECT_EQ(game.GuessRow(), 1);
    EXPECT_EQ(game.GuessPos(), 1);
  }
}

// A game of four positions and six colours whose code is R Y B G.
Codebreaker rybg() {
  // With six colours, 0.0, 0.2, 0.4 and 0.5 give floor values 0, 1, 2 and 3, so the code is 1, 2,
  // 3, 4, which is R Y B G.
  ScriptedRandom random{0.0, 0.2, 0.4, 0.5};
  Codebreaker game;
  game.NewGame({4, 6, true}, random);
  return game;
}

std::vector<Entry> enter(Codebreaker& game, const std::string& letters) {
  std::vector<Entry> entries;
  // Each letter is entered as its colour, and the outcome of every entry is collected in order.
  for (const int colour : pegs(letters)) entries.push_back(game.EnterColor(colour));
  return entries;
}

TEST(CodebreakerRows, AFullRowIsScoredAndTheNextOpens) {
  Codebreaker game = rybg();
  // The fourth peg completes the row, which is then scored. RRYG against RYBG has R and G exact,
  // and its second R and Y share only Y with the code's remaining Y and B, giving {2, 1}.
  EXPECT_EQ(enter(game, "RRYG"),
            (std::vector<Entry>{Entry::Placed, Entry::Placed, Entry::Placed, Entry::Wrong}));
  EXPECT_TRUE(game.Scored(1));
  EXPECT_EQ(game.Counts(1), (CodeScore{2, 1}));
  EXPECT_EQ(game.Guess(1, 3), 2);
  EXPECT_EQ(game.GuessRow(), 2);
  EXPECT_EQ(game.GuessPos(), 1);
  EXPECT_FALSE(game.Scored(2));

  // In a six-colour game, colours outside 1..6 are ignored and the position does not move.
  EXPECT_EQ(game.EnterColor(7), Entry::Ignored) << "Gray is not in play with six colours";
  EXPECT_EQ(game.EnterColor(0), Entry::Ignored);
  EXPECT_EQ(game.GuessPos(), 1);

  EXPECT_EQ(enter(game, "RYBG").back(), Entry::Solved);
  EXPECT_TRUE(game.CodeSolved());
  EXPECT_FALSE(game.Playing());
  EXPECT_EQ(game.GuessRow(), 2) << "the solved row stays the last";
  EXPECT_TRUE(game.Scored(2));
  EXPECT_EQ(game.Counts(2), (CodeScore{4, 0}));
  EXPECT_EQ(game.EnterColor(1), Entry::Ignored) << "the game is over";
}

// Nineteen wrong rows leave the twentieth open; scoring it while still unsolved ends the game with
// the row count at 21.
TEST(CodebreakerRows, TheTwentiethWrongRowLoses) {
  Codebreaker game = rybg();
  for (int row = 1; row < Codebreaker::kRows; ++row) {
    ASSERT_EQ(enter(game, "WWWW").back(), Entry::Wrong) << row;
  }
  EXPECT_EQ(game.GuessRow(), 20);
  EXPECT_EQ(enter(game, "GBYR").back(), Entry::Lost);
  EXPECT_FALSE(game.Playing());
  EXPECT_FALSE(game.CodeSolved());
  EXPECT_EQ(game.GuessRow(), 21);
  EXPECT_TRUE(game.Scored(20));
  EXPECT_EQ(game.Counts(20), (CodeScore{0, 4}));
  // WWWW shares no colour with RYBG.
  EXPECT_EQ(game.Counts(19), (CodeScore{0, 0}));
  EXPECT_EQ(game.EnterColor(1), Entry::Ignored);
}

TEST(CodebreakerRows, EraseEmptiesTheOpenRowOnly) {
  Codebreaker game = rybg();
  enter(game, "BBBB");
  enter(game, "RY");
  // EraseGuess clears only the pegs of the open row and returns to its first position. Row 1's
  // BBBB keeps its score of {1, 0} from the one B in place.
  game.EraseGuess();
  EXPECT_EQ(game.GuessRow(), 2);
  EXPECT_EQ(game.GuessPos(), 1);
  EXPECT_EQ(game.Guess(2, 1), 0);
  EXPECT_EQ(game.Guess(2, 2), 0);
  EXPECT_EQ(game.Counts(1), (CodeScore{1, 0})) << "the scored row stays";
  EXPECT_EQ(enter(game, "G"), std::vector<Entry>{Entry::Placed});
  EXPECT_EQ(game.Guess(2, 1), 4) << "back to the first position";

  // Once Stop has ended the game, both erasing and entering are refused.
  game.Stop();
  game.EraseGuess();
  EXPECT_EQ(game.Guess(2, 1), 4) << "no erasing once the game is over";
  EXPECT_EQ(game.EnterColor(1), Entry::Ignored);
}

TEST(CodebreakerShape, MendBringsAnyShapeToOneACodeCanBeMadeIn) {
  struct Case {
    CodeShape given, mended;
  };
  // In these cases positions are held to 2..5 and colours to at most 8. Without repeats, colours
  // are raised to at least the number of positions, so that every position can take a different
  // colour.
  const Case cases[] = {
      {{4, 7, true}, {4, 7, true}},
      {{5, 3, false}, {5, 5, false}},  // fewer colours than positions without repeats
      {{5, 3, true}, {5, 3, true}},    // with repeats any count serves
      {{2, 2, false}, {2, 2, false}},
      {{0, 9, true}, {2, 8, true}},
      {{7, -1, false}, {5, 5, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(games::MendCodeShape(c.given), c.mended)
        << c.given.positions << " " << c.given.colors << " " << c.given.repeat;
  }
}

}  // namespace
