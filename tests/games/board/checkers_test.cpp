// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/checkers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace {

using games::Checkers;
using testing_support::ScriptedRandom;
using Step = Checkers::Step;
using Verdict = Checkers::Verdict;

// A running game at `difficulty` holding only the pieces drawn in `rows`: eight rows from the
// top (row 8 first) separated by blanks, one character a square from the left: '.' empty,
// 'x' your man, 'X' your king, 'o' the computer's man, 'O' its king. Only dark squares may
// hold a piece.
Checkers position(const std::string& rows, int difficulty = 4) {
  Checkers game;
  game.NewGame({.difficulty = difficulty});
  for (int s = 11; s <= 88; ++s)
    if (Checkers::dark(s)) game.set(s, Checkers::kEmpty);
  std::istringstream in(rows);
  std::string line;
  for (int r = 8; in >> line; --r) {
    for (int c = 1; c <= int(line.size()); ++c) {
      const std::string codes = ".xXoO";
      const auto code = int(codes.find(line[std::size_t(c - 1)]));
      if (code == 0) continue;
      EXPECT_TRUE(Checkers::dark(10 * r + c)) << "a piece on light square " << 10 * r + c;
      game.set(10 * r + c, code);
    }
  }
  return game;
}

// The draw that makes the random try's square, the draw times 88 rounded down plus 1, land on
// `square`.
double drawFor(int square) {
  return (square - 0.5) / 88.0;
}

TEST(CheckersBoard, NewGameSetsTwelveMenASideOnTheDarkSquaresInOrder) {
  Checkers game;
  EXPECT_EQ(game.at(11), Checkers::kLight);
  EXPECT_EQ(game.at(0), Checkers::kOff);
  game.NewGame({.difficulty = 2});
  EXPECT_FLOAT_EQ(game.RandomMoveChance, 0.4f);
  const auto& start = Checkers::StartPosition();
  EXPECT_EQ(start.front().square, 82);
  EXPECT_EQ(start.back().square, 17);
  int count[5] = {};
  for (int s = 0; s <= 150; ++s) {
    const int code = game.at(s);
    if (!Checkers::dark(s)) {
      const bool onBoard = s >= 11 && s <= 88 && s % 10 != 0 && s % 10 != 9;
      EXPECT_EQ(code, onBoard ? Checkers::kLight : Checkers::kOff) << s;
      continue;
    }
    ++count[code];
    EXPECT_EQ(code, s >= 61 ? 3 : s <= 38 ? 1 : 0) << s;
  }
  EXPECT_EQ(count[1], 12);
  EXPECT_EQ(count[3], 12);
  EXPECT_EQ(game.CapturedByYou + game.CapturedByComputer, 0);
}

TEST(CheckersRules, YourMovesAreValidatedByPieceDirectionTargetAndCaptureState) {
  struct Case {
    const char* rows;
    int from, to, piece;
    bool continuing;
    Verdict verdict;
    int jumped;
  };
  const char* lone = "........ ........ ........ ........ ........ ........ .x...... ........";
  const char* kingLone = "........ ........ ........ ........ ........ ........ .X...... ........";
  const char* jump = "........ ........ ........ ........ .o...... x....... ........ ........";
  const char* blocked = "........ ........ ........ ..x..... .o...... x....... ........ ........";
  const char* own = "........ ........ ........ ........ .x...... x....... ........ ........";
  const Case cases[] = {
      {lone, 22, 31, 1, false, Verdict::kSimple, 0},
      {lone, 22, 33, 1, false, Verdict::kSimple, 0},
      {lone, 22, 11, 1, false, Verdict::kRefused, 0},  // a man never steps back
      {lone, 22, 13, 1, false, Verdict::kRefused, 0},
      {lone, 22, 44, 1, false, Verdict::kRefused, 0},  // nothing to jump
      {kingLone, 22, 11, 2, false, Verdict::kSimple, 0},
      {kingLone, 22, 13, 2, false, Verdict::kSimple, 0},
      {kingLone, 22, 31, 2, false, Verdict::kSimple, 0},
      {kingLone, 22, 33, 2, false, Verdict::kSimple, 0},
      {jump, 31, 53, 1, false, Verdict::kCapture, 42},
      {jump, 31, 53, 1, true, Verdict::kCapture, 42},
      {jump, 31, 42, 1, false, Verdict::kRefused, 0},  // occupied target
      {jump, 31, 42, 1, true, Verdict::kRefused, 0},
      {lone, 22, 31, 1, true, Verdict::kRefused, 0},  // no simple move while jumping on
      {kingLone, 22, 11, 2, true, Verdict::kRefused, 0},
      {blocked, 31, 53, 1, false, Verdict::kRefused, 0},  // the square beyond is taken
      {own, 31, 53, 1, false, Verdict::kRefused, 0},      // over your own man
      {"........ ........ ........ ........ ........ X....... .o...... ........", 31, 13, 2, false,
       Verdict::kCapture, 22},  // a king jumps back
      {"........ ........ ........ ........ ........ x....... .o...... ........", 31, 13, 1, false,
       Verdict::kRefused, 0},  // a man does not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << ": " << c.from << " to " << c.to);
    const Checkers game = position(c.rows);
    const auto v = game.ValidateYourMove(c.from, c.to, c.piece, c.continuing);
    EXPECT_EQ(v.verdict, c.verdict);
    EXPECT_EQ(v.jumped, c.jumped);
  }
}

TEST(CheckersRules, YourManIsCrownedOnTheLastRowAndYourTwelfthCaptureWins) {
  Checkers game =
      position("........ x....... ........ ........ ........ ........ ........ ........");
  EXPECT_EQ(game.PlayYourMove(71, 82, 1, false), (Step{71, 82, 0, 2}));
  EXPECT_EQ(game.at(82), Checkers::kYourKing);
  EXPECT_EQ(game.at(71), Checkers::kEmpty);

  game = position("........ ........ .o...... x....... ........ ........ ........ ........");
  game.CapturedByYou = 11;
  EXPECT_EQ(game.PlayYourMove(51, 62, 1, false).jumped, -1);  // an occupied square
  EXPECT_EQ(game.at(51), Checkers::kYourMan);
  EXPECT_EQ(game.PlayYourMove(51, 73, 1, false), (Step{51, 73, 62, 1}));
  EXPECT_EQ(game.at(62), Checkers::kEmpty);
  EXPECT_EQ(game.CapturedByYou, 12);
  EXPECT_EQ(game.GameResult, 1);
  EXPECT_FALSE(game.running);

  // A capture that lands on the last row crowns the man.
  game = position("........ ..o..... .x...... ........ ........ ........ ........ ........");
  EXPECT_EQ(game.PlayYourMove(62, 84, 1, false), (Step{62, 84, 73, 2}));
  EXPECT_TRUE(game.running);
}

TEST(CheckersClicks, EachClickOrAnswerChoosesRefusesMovesAsksOrEnds) {
  using Outcome = Checkers::Outcome;
  constexpr int kYes = -1;
  constexpr int kNo = -2;
  // Your man on 31 can take the computer's man on 42 and then the one on 64; yours on 17 can
  // only step.
  const char* jumps = ".......o ........ ...o.... ........ .o...... x....... ........ ......x.";
  struct Case {
    const char* what;
    int capturedByYou;
    std::vector<std::pair<int, Outcome>> inputs;  // a square, or kYes / kNo
    bool asking;
    int turn;
  };
  const Case cases[] = {
      {"a checker, then a step", 0, {{17, Outcome::kChose}, {28, Outcome::kMoved}}, false, 2},
      {"not a checker of yours", 0, {{88, Outcome::kRefused}, {53, Outcome::kRefused}}, false, 1},
      {"a refused target leaves nothing chosen",
       0,
       {{31, Outcome::kChose}, {20, Outcome::kRefused}, {53, Outcome::kRefused}},
       false,
       1},
      {"an answer with no question", 0, {{kYes, Outcome::kIgnored}}, false, 1},
      {"a capture asks and squares wait for the answer",
       0,
       {{31, Outcome::kChose}, {53, Outcome::kAsks}, {75, Outcome::kIgnored}},
       true,
       1},
      {"No ends your move",
       0,
       {{31, Outcome::kChose},
        {53, Outcome::kAsks},
        {kNo, Outcome::kMoved},
        {33, Outcome::kIgnored}},
       false,
       2},
      {"Yes goes on from where it landed, a step is refused and asks again",
       0,
       {{31, Outcome::kChose},
        {53, Outcome::kAsks},
        {kYes, Outcome::kChose},
        {62, Outcome::kRefused},
        {kYes, Outcome::kChose},
        {75, Outcome::kAsks}},
       true,
       1},
      {"the twelfth capture", 11, {{31, Outcome::kChose}, {53, Outcome::kEnded}}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Checkers game = position(jumps);
    game.CapturedByYou = c.capturedByYou;
    for (const auto& [input, expected] : c.inputs) {
      const Checkers::Reply reply = input < 0 ? game.Answer(input == kYes) : game.Click(input);
      EXPECT_EQ(reply.outcome, expected) << input;
    }
    EXPECT_EQ(game.asking(), c.asking);
    EXPECT_EQ(game.Turn, c.turn);
  }
}

TEST(CheckersClicks, RepliesCarryTheMovePlayedAndTheBoardFollows) {
  Checkers game =
      position(".......o ........ ...o.... ........ .o...... x....... ........ ........");
  EXPECT_EQ(game.Click(31).step, (Step{.from = 31, .piece = 1}));
  EXPECT_EQ(game.Click(53).step, (Step{31, 53, 42, 1}));
  EXPECT_EQ(game.at(42), Checkers::kEmpty);
  EXPECT_EQ(game.CapturedByYou, 1);
  EXPECT_EQ(game.Answer(true).step.from, 53);
  EXPECT_EQ(game.Click(75).step, (Step{53, 75, 64, 1}));
  EXPECT_EQ(game.at(75), Checkers::kYourMan);
  // A new game forgets the question.
  game.NewGame({});
  EXPECT_FALSE(game.asking());
  EXPECT_EQ(game.Click(31).outcome, Checkers::Outcome::kChose);
}

TEST(CheckersComputer, ChoosesEachStepWithoutChangingTheBoardAndKeepsTheTurnWhileItCaptures) {
  Checkers game =
      position("........ ........ ........ ....o... ...x.... ........ .x...... ........");
  game.Turn = 2;
  ScriptedRandom random{0.5};
  const Checkers before = game;
  const int first = game.ChooseComputerStep(random);
  EXPECT_EQ(first, 5533);
  EXPECT_EQ(game.Squares, before.Squares);
  EXPECT_EQ(game.PlayComputerStep(first), (Step{55, 33, 44, 3}));
  EXPECT_TRUE(game.computerToMove());
  const int second = game.ChooseComputerStep(random);
  EXPECT_EQ(second, 3311);
  EXPECT_EQ(game.PlayComputerStep(second), (Step{33, 11, 22, 4}));
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(game.CapturedByComputer, 2);
  EXPECT_EQ(random.left(), 0u);
}

TEST(CheckersComputer, APieceNotShownEndsTheGameOnceTheComputersTurnIsOver) {
  ScriptedRandom random{0.5, 0.0, 0.5, 0.0};
  Checkers game;
  game.NewGame({});
  game.PieceNotShown();
  EXPECT_EQ(game.Click(31).outcome, Checkers::Outcome::kChose);
  EXPECT_EQ(game.Click(42).outcome, Checkers::Outcome::kMoved);
  EXPECT_TRUE(game.running);
  game.ComputerMove(random);
  EXPECT_FALSE(game.running);
  EXPECT_EQ(game.GameResult, Checkers::kConfused);

  // Told while the computer's last step is being shown: at once.
  game.NewGame({.computerFirst = true});
  game.ComputerMove(random);
  EXPECT_TRUE(game.running);
  game.PieceNotShown();
  EXPECT_EQ(game.GameResult, Checkers::kConfused);
}

TEST(CheckersComputer, TakesTheFirstCaptureInScanOrderAndEveryContinuation) {
  // Both 77 and 75 could take; 77 comes first from the top. From 55 it takes 44 and lands on
  // 33, where nothing more is in reach.
  Checkers game =
      position("........ ....o.o. ...x.x.. ........ ...x.... ........ ........ ........");
  ScriptedRandom random{0.5};
  EXPECT_EQ(game.ComputerMove(random), (std::vector<Step>{{77, 55, 66, 3}, {55, 33, 44, 3}}));
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(game.CapturedByComputer, 2);
  EXPECT_EQ(game.at(77) + game.at(66) + game.at(44), 0);
  EXPECT_EQ(game.at(33), Checkers::kMyMan);
  EXPECT_EQ(game.at(64), Checkers::kYourMan);
}

TEST(CheckersComputer, AManCrownedByACaptureGoesOnAsAKingInAnyDirection) {
  // 33 takes 22 and is crowned on 11, where nothing more is in reach.
  Checkers game =
      position("........ ........ ........ ........ ........ ..o..... .x.x.... ........");
  ScriptedRandom random{0.5};
  EXPECT_EQ(game.ComputerMove(random), (std::vector<Step>{{33, 11, 22, 4}}));
  EXPECT_EQ(game.at(11), Checkers::kMyKing);

  // 37 takes 26 and is crowned on 15; as a king it goes on up the board over 24, which the
  // man could not have done.
  game = position("........ ........ ........ ........ ........ ......o. ...x.x.. ........");
  random.push(0.5);
  EXPECT_EQ(game.ComputerMove(random), (std::vector<Step>{{37, 15, 26, 4}, {15, 33, 24, 4}}));
  EXPECT_EQ(game.CapturedByComputer, 2);
}

TEST(CheckersComputer, AKingTakesMenOnlyDownTheBoardButKingsEitherWay) {
  struct Case {
    const char* rows;
    std::vector<Step> expected;
  };
  const Case cases[] = {
      // Your man below the king: taken.
      {"........ ........ ........ ....O... ...x.... ........ ........ ........",
       {{55, 33, 44, 4}}},
      // Your man above it: not taken; the king steps to a safe square instead.
      {"........ ........ ...x.... ....O... ........ ........ ........ ........", {{55, 44, 0, 4}}},
      // Your king above it: taken.
      {"........ ........ ...X.... ....O... ........ ........ ........ ........",
       {{55, 73, 64, 4}}},
      // A man of yours next to the board's edge: nothing beyond, nothing tried.
      {"........ ........ ........ ........ ........ ........ .o...... x.......", {{22, 13, 0, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Checkers game = position(c.rows);
    ScriptedRandom random{0.5, 0.0};
    EXPECT_EQ(game.ComputerMove(random), c.expected);
  }
}

TEST(CheckersComputer, CrownsAManFromRowTwoOnlyFromAnActualMan) {
  struct Case {
    const char* rows;
    Step expected;
  };
  const Case cases[] = {
      // 26 before 28: with 15 taken, 26 goes to 17.
      {"........ ........ ........ ........ ........ ........ .....o.o ....x...", {26, 17, 0, 4}},
      {"........ ........ ........ ........ ........ ........ .......o ........", {28, 17, 0, 4}},
      // A king on 22 is no man to crown; the man on 24 is.
      {"........ ........ ........ ........ ........ ........ .O.o.... ........", {24, 13, 0, 4}},
      // A man on row 2 whose crowning square is taken lets no other piece be crowned: not
      // your man on 22. The first safe move is made instead.
      {"........ ........ ........ ....o... ........ ........ .x.....o ......x.", {55, 44, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Checkers game = position(c.rows);
    ScriptedRandom random{0.5, 0.0};
    EXPECT_EQ(game.ComputerMove(random), std::vector<Step>{c.expected});
  }
}

TEST(CheckersComputer, TellsSafeTargetsByYourPiecesAround) {
  struct Case {
    const char* rows;  // the target is 44
    bool safe;
  };
  const Case cases[] = {
      {"........ ........ ........ ........ ........ ........ ........ ........", true},
      {"........ ........ ........ ........ ........ ..x..... ........ ........", false},
      {"........ ........ ........ ........ ........ ....X... ........ ........", false},
      {"........ ........ ........ ..x.x... ........ ........ ........ ........", true},
      {"........ ........ ........ ..X..... ........ ........ ........ ........", false},
      {"........ ........ ........ ....X... ........ ........ ........ ........", false},
      {"........ ........ .X...... ........ ........ ........ ........ ........", true},
      {"........ ........ .X...X.. ........ ........ ........ ........ ........", false},
      {"........ ........ .x...X.. ........ ........ ........ ........ ........", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    EXPECT_EQ(position(c.rows).Safe(44), c.safe);
  }
}

TEST(CheckersComputer, ChoosesAmongTenSafeMovesTheLastTakingEveryFurtherOne) {
  // Kings on 57, 55 and 53 have twelve safe moves in scan order: 57 to 46, 48, 68, 66; 55 to
  // 44, 46, 66, 64; 53 to 42, then 44, 64 and 62 each taking the tenth place.
  const char* rows = "........ ........ ........ ..O.O.O. ........ ........ ........ ........";
  struct Case {
    double draw;
    Step expected;
  };
  const Case cases[] = {
      {0.0, {57, 46, 0, 4}}, {0.25, {57, 68, 0, 4}},  {0.85, {53, 42, 0, 4}},
      {0.9, {53, 62, 0, 4}}, {0.999, {53, 62, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Checkers game = position(rows);
    ScriptedRandom random{0.5, c.draw};
    EXPECT_EQ(game.ComputerMove(random), std::vector<Step>{c.expected});
  }
  // Only the safe one of two moves is ever taken: 55 lies above your man on 44.
  for (double draw : {0.0, 0.99}) {
    Checkers game =
        position("........ ........ .....o.. ........ ...x.... ........ ........ ........");
    ScriptedRandom random{0.5, draw};
    EXPECT_EQ(game.ComputerMove(random), (std::vector<Step>{{66, 57, 0, 3}}));
  }
}

TEST(CheckersComputer, RandomMovesTakeOneDrawATryAndNeverCapture) {
  // A capture waits on 75, but the chance draw sends it to a random move: the first try
  // lands on an empty square, the second on 75, which steps down-right past your man.
  Checkers game =
      position("........ ....o... ...x.... ........ ........ ........ ........ ........", 1);
  ScriptedRandom random{0.5, drawFor(44), drawFor(75)};
  EXPECT_EQ(game.ComputerMove(random), (std::vector<Step>{{75, 66, 0, 3}}));
  EXPECT_EQ(random.left(), 0u);
}

TEST(CheckersComputer, AKingOnTheFirstRowIsLeftToRandomMoves) {
  // The king on 13 could take your king on 24, but its first direction leaves the board, which
  // ends its part in the scan; the random move takes it up-left to 22.
  Checkers game =
      position("........ ........ ........ ........ ........ ........ ...X.... ..O.....");
  ScriptedRandom random{0.5, drawFor(13)};
  EXPECT_EQ(game.ComputerMove(random), (std::vector<Step>{{13, 22, 0, 4}}));
  EXPECT_EQ(game.at(24), Checkers::kYourKing);
}

TEST(CheckersComputer, GivesUpAfterThreeHundredFruitlessTries) {
  // The man on 22 is boxed in by your men, who are not to be taken beyond the edge.
  Checkers game =
      position("........ ........ ........ ........ ........ ........ .o...... x.x.....");
  ScriptedRandom random{0.5};
  for (int i = 0; i < 300; ++i) random.push(drawFor(22));
  EXPECT_TRUE(game.ComputerMove(random).empty());
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(game.GameResult, Checkers::kGaveUp);
  EXPECT_FALSE(game.running);
  EXPECT_EQ(game.at(22), Checkers::kMyMan);
}

TEST(CheckersComputer, DrawsOncePerTurnForTheChanceThenOnlyWhatItsChoiceNeeds) {
  struct Case {
    int difficulty;
    double chanceDraw;
    const char* rows;
    int draws;  // in all, with a random move's first try always finding its piece
  };
  const char* safe = "........ ........ .....o.. ........ ........ ........ ........ ........";
  const char* capture = "........ ........ .....o.. ....x... ........ ........ ........ ........";
  const char* crown = "........ ........ ........ ........ ........ ........ .o...... ........";
  const Case cases[] = {
      {4, 0.0, safe, 2},    {3, 0.2, safe, 2},  {3, 0.19, safe, 2}, {2, 0.4, safe, 2},
      {2, 0.39, safe, 2},   {1, 0.85, safe, 2}, {1, 0.84, safe, 2}, {4, 0.0, capture, 1},
      {1, 0.9, capture, 1}, {4, 0.0, crown, 1}, {1, 0.1, crown, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "difficulty " << c.difficulty << ", draw " << c.chanceDraw << ", " << c.rows);
    Checkers game = position(c.rows, c.difficulty);
    const int piece = c.rows == crown ? 22 : 66;
    ScriptedRandom random{c.chanceDraw, drawFor(piece), drawFor(piece)};
    const std::vector<Step> steps = game.ComputerMove(random);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(3 - int(random.left()), c.draws);
    // A random move from 66 goes down-left at once; the safe move was drawn with drawFor(66),
    // which picks the second of two.
    const bool randomMove = game.RandomMoveChance > float(c.chanceDraw);
    if (c.rows == safe) {
      EXPECT_EQ(steps[0].to, randomMove ? 55 : 57);
    }
  }
}

}  // namespace
