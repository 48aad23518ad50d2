// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_says.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::SimonRanking;
using games::SimonSays;
using testing_support::ScriptedRandom;
using Click = SimonSays::Click;

// Eight shuffle draws of 0: every exchange is with the first box.
ScriptedRandom newGameDraws(double flash, double shape, double color) {
  // The draws are consumed in a fixed order: one picks the flash colour, the next eight drive the
  // item shuffle, and the last two pick the common shape and then the common colour.
  ScriptedRandom random{flash, 0, 0, 0, 0, 0, 0, 0, 0, shape, color};
  return random;
}

// A game whose pattern is `boxes`, as "212": each box drawn as the middle of its share.
SimonSays withPattern(int boxCount, const std::string& boxes) {
  // Zero draws give every game built here the same flash colour and item layout, so only the
  // growth draws pushed below differ between games.
  ScriptedRandom random = newGameDraws(0, 0, 0);
  SimonSays game;
  game.NewGame(boxCount, random);
  for (const char box : boxes) {
    // Worked example: box '2' of three boxes gives (1 + 0.5) / 3 = 0.5, the middle of the share
    // [1/3, 2/3), so rounding at a share's edge cannot pick the wrong box.
    random.push((box - '1' + 0.5) / boxCount);
    game.Grow(random);
  }
  return game;
}

TEST(SimonSays, NewGameDrawsTheFlashColourThenTheItemsThenTheCommonShapeAndColour) {
  struct Case {
    double flash, shape, color;
    int flashColor, commonShape, commonColor;
  };
  // A flash draw of 0.499 still gives colour 9 and 0.5 gives 12, so the flash colour changes at
  // one half; shape draws of 0.0, 0.5 and 0.999 give shapes 1, 5 and 9.
  const Case cases[] = {
      {0.0, 0.0, 0.999, 9, 1, 9}, {0.499, 0.5, 0.12, 9, 5, 2}, {0.5, 0.999, 0.0, 12, 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flash);
    ScriptedRandom random = newGameDraws(c.flash, c.shape, c.color);
    SimonSays game;
    game.NewGame(7, random);
    EXPECT_EQ(random.left(), 0u) << "one draw for the flash, eight for the items, two more";
    EXPECT_EQ(game.FlashColor(), c.flashColor);
    EXPECT_EQ(game.CommonShape(), c.commonShape);
    EXPECT_EQ(game.CommonColor(), c.commonColor);
    std::vector<int> items;
    for (int k = 1; k <= 9; ++k) items.push_back(game.BoxItem(k));
    // Nine items are listed although only seven boxes are in play, so BoxItem answers for every
    // box 1..9 whatever the box count.
    EXPECT_EQ(items, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_EQ(game.Boxes(), 7);
    EXPECT_EQ(game.PatternLength(), 0);
    EXPECT_EQ(game.Score(), 0);
  }
}

TEST(SimonSays, ThePatternGrowsByOneBoxOfThoseInPlayAndKeepsItsEarlierItems) {
  ScriptedRandom random = newGameDraws(0, 0, 0);
  SimonSays game;
  game.NewGame(2, random);
  // With two boxes, draws below 0.5 give box 1 and draws from 0.5 on give box 2, which is why
  // 0.499 and 0.5 land on different boxes.
  for (double draw : {0.0, 0.499, 0.5, 0.999}) random.push(draw);
  std::vector<int> grown;
  for (int i = 0; i < 4; ++i) grown.push_back(game.Grow(random));
  EXPECT_EQ(grown, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(game.PatternLength(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(game.Pattern(i), grown[std::size_t(i - 1)]);

  // Nine boxes: each box takes a ninth of the draws.
  game.NewGame(9, random = newGameDraws(0, 0, 0));
  // 0.999 falls in the last ninth of the draws, so Grow picks box 9.
  random.push(0.999);
  EXPECT_EQ(game.Grow(random), 9);
}

TEST(SimonSays, ARepetitionScoresOnlyWhenTheWholePatternIsRepeated) {
  struct Case {
    const char* pattern;      // three boxes
    const char* showings;     // the clicks after each showing, separated by commas
    std::vector<Click> last;  // what the clicks after the last showing did
    int score;
  };
  const Case cases[] = {
      {"3", "3", {Click::Complete}, 1},
      {"3", "2", {Click::Wrong}, 0},
      {"313", "3,31,31", {Click::Continue, Click::Continue}, 2},
      {"313", "3,31,33", {Click::Continue, Click::Wrong}, 2},
      {"313", "3,31,313", {Click::Continue, Click::Continue, Click::Complete}, 3},
      {"31", "3,3", {Click::Continue}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " clicked " + c.showings);
    SimonSays game = withPattern(3, "");
    ScriptedRandom random{};
    std::size_t grown = 0;
    std::vector<Click> last;
    // The start of the string and each comma grow the pattern by its next box; `last` then holds
    // only the clicks after the latest showing, and the comma itself is skipped so it is never
    // pressed.
    for (const char* k = c.showings; *k != '\0'; ++k) {
      if (k == c.showings || *k == ',') {
        random.push((c.pattern[grown++] - '1' + 0.5) / 3);
        game.Grow(random);
        last.clear();
        if (*k == ',') continue;
      }
      last.push_back(game.Press(*k - '0'));
    }
    // In "3,31,33" the second click of the third showing is wrong, yet the score stays 2 from the
    // two earlier full repetitions; in "31" with "3,3" the second showing is only half repeated,
    // so only the first counts.
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(game.Score(), c.score);
    // RepeatCount counts every press since the last Grow, a wrong one included: two presses in the
    // "33" case give 2.
    EXPECT_EQ(game.RepeatCount(), int(last.size()));
  }
}

TEST(SimonSays, ThePatternStopsGrowingAtTwoHundredItems) {
  // 199 items of box 4, then one more below, make kMaxPattern, which the final score of 200
  // confirms.
  SimonSays game = withPattern(4, std::string(199, '4'));
  EXPECT_FALSE(game.Full());
  ScriptedRandom random{0.0};
  EXPECT_EQ(game.Grow(random), 1);
  EXPECT_TRUE(game.Full());
  // Once the pattern is full, Grow returns 0 and adds nothing.
  EXPECT_EQ(game.Grow(random), 0) << "no draw, no item";
  EXPECT_EQ(game.PatternLength(), SimonSays::kMaxPattern);
  // 199 presses of box 4 match the first 199 items, and box 1 matches the item added last.
  for (int i = 1; i < SimonSays::kMaxPattern; ++i) game.Press(4);
  EXPECT_EQ(game.Press(1), Click::Complete);
  EXPECT_EQ(game.Score(), 200);
}

TEST(SimonSays, EqualScoresTakeTheBestsAndNothingTakesThemWithZero) {
  struct Case {
    int score, runBest, allTimeBest;
    SimonRanking ranking;
  };
  // Each ranking pair reads as taking the run best, then the all-time best: 4 against a run best
  // of 4 takes only the run, 9 against 9 takes both, and a score of 0 takes neither even when the
  // bests are 0.
  const Case cases[] = {
      {0, 0, 0, {false, false}}, {1, 0, 0, {true, true}},    {3, 4, 9, {false, false}},
      {4, 4, 9, {true, false}},  {9, 4, 9, {true, true}},    {10, 4, 9, {true, true}},
      {5, 0, 12, {true, false}}, {12, 12, 12, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.score << " against " << c.runBest << " and " << c.allTimeBest);
    EXPECT_EQ(games::RankSimonScore(c.score, c.runBest, c.allTimeBest), c.ranking);
  }
}

}  // namespace
