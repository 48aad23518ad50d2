// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/slider_puzzle.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scripted_random.h"

namespace {

using games::GridOfSize;
using games::PieceSizeFor;
using games::ScrambleMoves;
using games::Slide;
using games::SliderPuzzle;
using testing_support::ScriptedRandom;
using Click = SliderPuzzle::Click;

// Draws that pick candidate `index` of `count`.
double pick(int index, int count) {
  // The draw lies in the middle of the index-th of count equal slices of 0 to 1. For example,
  // pick(1, 3) = 1.5 / 3 = 0.5, well away from either edge of its slice.
  return (index + 0.5) / count;
}

TEST(SliderPuzzleModel, ScrambleLengthsForEverySizeAndDifficulty) {
  // n = 6, 9, 12, 16 by difficulty; 1.5 x 9 = 13.5 and 4.5 x 9 = 40.5 go to the even neighbour.
  const int expected[4][4] = {
      {9, 14, 18, 24}, {18, 27, 36, 48}, {27, 40, 54, 72}, {36, 54, 72, 96}};
  // Each entry is n times 1.5, 3, 4.5 or 6 for difficulty 0 to 3. At 12 pieces that gives 3 x 12 =
  // 36 and 6 x 12 = 72.
  for (int diff = 0; diff < 4; ++diff)
    for (int size = 0; size < 4; ++size)
      EXPECT_EQ(ScrambleMoves(diff, GridOfSize(size).n()), expected[diff][size])
          << "difficulty " << diff << ", size " << size;
}

TEST(SliderPuzzleModel, PiecesAreRoundedHalfToEven) {
  struct Case {
    int size, widthTw, heightTw, widthPx, heightPx;
  };
  // The area is 3855 twips by 257 pixels. As the cases show, 3855 / 2 = 1927.5 gives 1928 and 257
  // / 2 = 128.5 gives 128, the even neighbour both times, while 257 / 3 = 85.67 simply rounds to
  // 86.
  for (const Case& c : {Case{0, 1285, 1928, 86, 128}, Case{1, 1285, 1285, 86, 86},
                        Case{2, 964, 1285, 64, 86}, Case{3, 964, 964, 64, 64}}) {
    const auto piece = PieceSizeFor(GridOfSize(c.size), 3855, 257);
    EXPECT_EQ(piece.widthTw, c.widthTw) << c.size;
    EXPECT_EQ(piece.heightTw, c.heightTw) << c.size;
    EXPECT_EQ(piece.widthPx, c.widthPx) << c.size;
    EXPECT_EQ(piece.heightPx, c.heightPx) << c.size;
  }
}

TEST(SliderPuzzleModel, CandidatesRunAboveBelowLeftRightWithinTheRow) {
  struct Case {
    int size, hole;
    std::vector<int> around;
  };
  // Size 0 has three columns and two rows, size 1 three by three, size 2 four columns by three
  // rows, and size 3 four by four. A place past a row's end or the grid's edge is left out, not
  // wrapped: hole 9 on four columns has no left neighbour 8.
  for (const Case& c : std::vector<Case>{
           {0, 3, {6, 2}},  // 2 x 3: 4 follows 3 but lies in the next row
           {0, 4, {1, 5}},
           {0, 6, {3, 5}},
           {1, 5, {2, 8, 4, 6}},
           {2, 4, {8, 3}},
           {2, 9, {5, 10}},
           {3, 1, {5, 2}},
           {3, 12, {8, 16, 11}},
           {3, 13, {9, 14}},
       }) {
    const SliderPuzzle puzzle(GridOfSize(c.size));
    EXPECT_EQ(puzzle.Neighbours(c.hole), c.around) << "size " << c.size << ", hole " << c.hole;
  }
}

TEST(SliderPuzzleModel, ScrambleDrawsOnceAMoveAndRecordsTheHole) {
  SliderPuzzle puzzle(GridOfSize(0));  // 2 x 3, 9 moves at the easiest
  ScriptedRandom random{};
  // Hole 6: {3, 5}; take 5. Hole 5: {2, 4, 6}; take 4. Hole 4: {1, 5}; take 1. Hole 1: {4, 2};
  // take 2. Then 3, 6, 5, and back and forth between 5 and 6: no rule keeps a move from undoing
  // the one before it.
  const std::vector<std::pair<int, int>> picks = {{1, 2}, {1, 3}, {0, 2}, {1, 2}, {2, 3},
                                                  {0, 2}, {1, 2}, {2, 3}, {1, 2}};
  // Nine draws are pushed for nine moves, and random.left() of zero afterwards shows that exactly
  // one draw is taken per move.
  for (auto [i, count] : picks) random.push(pick(i, count));
  const std::vector<Slide> slides = puzzle.Scramble(0, random);
  EXPECT_EQ(random.left(), 0u);
  // Each slide names the place of the piece moved and the hole it moves into. The piece's old
  // place becomes the hole, so {5, 6} leaves the hole at 5.
  const std::vector<Slide> expected = {{5, 6}, {4, 5}, {1, 4}, {2, 1}, {3, 2},
                                       {6, 3}, {5, 6}, {6, 5}, {5, 6}};
  EXPECT_EQ(slides, expected);
  EXPECT_EQ(puzzle.Hole(), 5);
  EXPECT_EQ(puzzle.ScrambleCount(), 9);
  // Scramble moves are counted apart from the player's, which start at 0.
  EXPECT_EQ(puzzle.MoveCount(), 0);
  EXPECT_TRUE(puzzle.Playing());
}

TEST(SliderPuzzleModel, OnlyAPieceBesideTheHoleMovesAndOnlyAPlayersMoveEndsPlay) {
  SliderPuzzle puzzle(GridOfSize(0));
  ScriptedRandom random{};
  for (int l = 0; l < 9; ++l) random.push(pick(0, 2));  // 6->3, 3->6, ...: ends with the hole at 3
  puzzle.Scramble(0, random);
  EXPECT_EQ(puzzle.Hole(), 3);
  EXPECT_FALSE(puzzle.Whole());

  for (int q : {3, 4, 1, 5})  // the hole itself, the next row's first, two far pieces
    EXPECT_EQ(puzzle.ClickPiece(q).what, Click::Refused) << q;
  EXPECT_EQ(puzzle.MoveCount(), 0);

  // The piece at 2 slides into the hole at 3. Sliding it back and then moving the piece at 6 into
  // 3 completes the picture on the third move.
  auto result = puzzle.ClickPiece(2);
  EXPECT_EQ(result.what, Click::Moved);
  EXPECT_EQ(result.slide, (Slide{2, 3}));
  result = puzzle.ClickPiece(3);
  EXPECT_EQ(result.what, Click::Moved);
  result = puzzle.ClickPiece(6);
  EXPECT_EQ(result.what, Click::Whole);
  EXPECT_EQ(puzzle.MoveCount(), 3);
  EXPECT_FALSE(puzzle.Playing());
  // Once the puzzle is whole, play is over and further clicks are refused.
  EXPECT_EQ(puzzle.ClickPiece(5).what, Click::Refused);
}

TEST(SliderPuzzleModel, AScrambleLeftWholeIsOnlyDeclaredWholeAfterAMove) {
  SliderPuzzle puzzle(GridOfSize(0));
  ScriptedRandom random{};
  for (int l = 0; l < 18; ++l) random.push(pick(0, 2));  // 6->3 and back, nine times
  // Difficulty 1 on six pieces makes 3 x 6 = 18 moves. An even number of back-and-forth slides
  // ends whole, yet play goes on.
  puzzle.Scramble(1, random);
  EXPECT_TRUE(puzzle.Whole());
  EXPECT_TRUE(puzzle.Playing());
  EXPECT_EQ(puzzle.ClickPiece(5).what, Click::Moved);
  EXPECT_EQ(puzzle.ClickPiece(6).what, Click::Whole);
}

TEST(SliderPuzzleModel, TheReplayUndoesThePlayersMovesThenTheScrambleLastFirst) {
  SliderPuzzle puzzle(GridOfSize(3));
  ScriptedRandom random{};
  for (int l = 0; l < 24; ++l) random.push(0.0);  // 16->12->8->4, then 8 and 4 by turns
  puzzle.Scramble(0, random);
  const int k = puzzle.ScrambleCount();
  // After 24 first-candidate draws on 16 pieces the hole ends at 8, so q, its first neighbour, is
  // 4.
  const int h = puzzle.Hole();
  const int q = puzzle.Neighbours(h).front();
  ASSERT_EQ(puzzle.ClickPiece(q).what, Click::Moved);
  ASSERT_EQ(puzzle.ClickPiece(h).what, Click::Moved);  // straight back: still counted

  puzzle.StartReplay();
  EXPECT_FALSE(puzzle.Playing());
  // The countdown covers both player moves and every scramble move.
  EXPECT_EQ(puzzle.Countdown(), k + 2);
  Slide slide;
  ASSERT_TRUE(puzzle.ReplayStep(slide));
  EXPECT_EQ(slide, (Slide{q, h})) << "the last move made is undone first";
  ASSERT_TRUE(puzzle.ReplayStep(slide));
  EXPECT_EQ(slide, (Slide{h, q}));
  int steps = 2;
  while (puzzle.ReplayStep(slide)) ++steps;
  EXPECT_EQ(steps, k + 2);
  EXPECT_TRUE(puzzle.Whole());
  // After all k + 2 undos the hole is back at 16, the last place.
  EXPECT_EQ(puzzle.Hole(), 16);
}

TEST(SliderPuzzleModel, The2001stMoveIsRefusedAndTheReplayRunsTheLimitPlusTheScramble) {
  SliderPuzzle puzzle(GridOfSize(1));
  ScriptedRandom random{};
  for (int l = 0; l < 14; ++l) random.push(0.0);  // 9->6->3->6->...
  puzzle.Scramble(0, random);
  const int k = puzzle.ScrambleCount();
  // b is the hole's last neighbour. Sliding it and then swapping a and b moves one piece back and
  // forth 2000 times.
  int a = puzzle.Hole(), b = puzzle.Neighbours(a).back();
  for (int m = 1; m <= SliderPuzzle::kMaxMoves; ++m) {
    ASSERT_NE(puzzle.ClickPiece(b).what, Click::Refused) << m;
    std::swap(a, b);
  }
  EXPECT_EQ(puzzle.MoveCount(), 2000);
  // A place outside the nine is refused and leaves the count at 2000.
  EXPECT_EQ(puzzle.ClickPiece(a + 100).what, Click::Refused) << "a refused click never counts";
  const int hole = puzzle.Hole();
  // The 2001st move is answered TooMany: nothing slides, play ends and the replay is primed with
  // 2000 + k steps.
  EXPECT_EQ(puzzle.ClickPiece(b).what, Click::TooMany);
  EXPECT_EQ(puzzle.Hole(), hole);
  EXPECT_EQ(puzzle.MoveCount(), 2000);
  EXPECT_FALSE(puzzle.Playing());
  EXPECT_EQ(puzzle.Countdown(), 2000 + k);
  Slide slide;
  int steps = 0;
  while (puzzle.ReplayStep(slide)) ++steps;
  EXPECT_EQ(steps, 2000 + k);
  EXPECT_TRUE(puzzle.Whole());
}

}  // namespace
