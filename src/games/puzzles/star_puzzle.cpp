// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/star_puzzle.h"

#include <array>

namespace games {

namespace {

using Jump = StarRules::Jump;

// For each hole, the jumps in the order they are tried: target, then the hole jumped over.
const std::array<std::vector<Jump>, 14> kJumps{{
    {},
    {{6, 3}, {8, 4}},
    {{4, 3}, {10, 6}},
    {{5, 4}, {9, 6}, {11, 7}},
    {{2, 3}, {10, 7}, {12, 8}},
    {{3, 4}, {11, 8}},
    {{1, 3}, {8, 7}, {13, 10}},
    {},
    {{1, 4}, {6, 7}, {13, 11}},
    {{3, 6}, {11, 10}},
    {{2, 6}, {4, 7}, {12, 11}},
    {{3, 7}, {5, 8}, {9, 10}},
    {{4, 8}, {10, 11}},
    {{6, 10}, {8, 11}},
}};

// Hole 0 is not on the board; its entry in kJumps is empty. The list starts at 1 so that anything
// walking Holes() visits only the 13 real holes, in number order.
constexpr std::array<int, 13> kHoleList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Starts from a set with all 13 holes filled and empties the holes named. For example, AllBut({5})
// leaves 12 pieces with hole 5 empty, and AllBut({}) is the full board that free play starts from.
HoleSet AllBut(std::initializer_list<int> holes) {
  HoleSet set = Holes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  for (int h : holes) set.reset(std::size_t(h));
  return set;
}

// A function-local static, built on first call and kept for the program's life. Its order must
// match the window's choice list and the StarGame setting range. Each solution pair is piece, then
// target. For example, Solo's first move {8, 1} is allowed because kJumps[8] holds {1, 4}: the
// piece on 8 lands on 1 over hole 4.
const std::array<StarGameInfo, StarPuzzle::kGames>& Games() {
  static const std::array<StarGameInfo, StarPuzzle::kGames> games{{
      {"Solo",
       AllBut({1}),
       Holes({5}),
       {{8, 1},
        {6, 8},
        {1, 6},
        {9, 3},
        {2, 4},
        {13, 6},
        {12, 10},
        {5, 11},
        {11, 9},
        {9, 3},
        {3, 5}}},
      {"Negative",
       AllBut({3}),
       Holes({3}),
       {{5, 3},
        {12, 4},
        {13, 8},
        {3, 5},
        {5, 11},
        {10, 4},
        {1, 8},
        {2, 10},
        {8, 13},
        {13, 6},
        {9, 3}}},
      {"Alone",
       Holes({1, 2, 3, 5, 9, 12, 13}),
       Holes({3}),
       {{1, 6}, {2, 10}, {9, 11}, {13, 8}, {12, 4}, {5, 3}}},
      {"Star",
       AllBut({5}),
       Holes({1, 2, 5, 7, 9, 12, 13}),
       {{11, 5}, {1, 8}, {2, 4}, {10, 2}, {8, 1}}},
      {"Flip",
       AllBut({13}),
       Holes({13}),
       {{8, 13},
        {1, 8},
        {2, 4},
        {5, 3},
        {3, 11},
        {9, 3},
        {13, 6},
        {12, 10},
        {3, 9},
        {9, 11},
        {8, 13}}},
      {"Points",
       AllBut({5, 9}),
       Holes({1, 2, 5, 9, 12, 13}),
       {{11, 5}, {1, 8}, {3, 9}, {10, 4}, {8, 1}}},
      {"Triangle",
       AllBut({5}),
       Holes({2, 5, 13}),
       {{3, 5}, {9, 3}, {2, 4}, {5, 3}, {10, 4}, {11, 5}, {1, 8}, {12, 4}, {4, 2}}},
      {"Car",
       AllBut({6}),
       Holes({2, 5, 6, 9, 12}),
       {{8, 6}, {13, 8}, {5, 11}, {1, 8}, {12, 4}, {10, 12}, {3, 5}}},
      {"Free Play", AllBut({}), {}, {}},
  }};
  return games;
}

}  // namespace

// The same 13-hole list is returned whatever the instance, because the board shape is fixed.
std::span<const int> StarRules::Holes() const {
  return kHoleList;
}

// A hole outside 1..13 gets an empty span rather than an out-of-range read. The centre, 7, also
// has an empty list, so no jump is ever found from it.
std::span<const Jump> StarRules::Jumps(int from) {
  if (from < 1 || from > kHoles) return {};
  return kJumps[std::size_t(from)];
}

// Searches only the jumps that start at `from` and returns the hole jumped over. Over(1, 6) gives
// 3, while Over(1, 7) gives 0 because 7 is not a target from 1. A result of 0 therefore means "no
// such jump".
int StarRules::Over(int from, int to) const {
  for (const Jump& jump : Jumps(from))
    if (jump.to == to) return jump.over;
  return 0;
}

// One shared rules object, built on first use; every StarPuzzle hands this same object to its
// JumpPuzzle.
const StarRules& StarRules::Instance() {
  static const StarRules rules;
  return rules;
}

// A new puzzle starts as free play with every hole filled, until SetUp picks another game.
StarPuzzle::StarPuzzle() : play_(StarRules::Instance()) {
  SetUp(kFreePlay);
}

// Any out-of-range number reads the free-play entry, so the array is never indexed outside its
// nine games.
const StarGameInfo& StarPuzzle::Info(int game) {
  return Games()[std::size_t(game >= 0 && game < kGames ? game : kFreePlay)];
}

// game_ is clamped before use, so Game() and FreePlay() agree with the entry actually started.
// Resetting the step makes the next NextSolutionHole return the first move's piece.
void StarPuzzle::SetUp(int game) {
  game_ = game >= 0 && game < kGames ? game : kFreePlay;
  const StarGameInfo& info = Info(game_);
  play_.Start(info.start, info.goal, FreePlay());
  solutionStep_ = 1;
}

// solutionStep_ counts holes, not moves: odd steps give a move's piece and even steps give its
// target. Step 1 reads move 0's piece, step 2 move 0's target, step 3 move 1's piece. Solo has 11
// moves, so steps 1..22 give holes. Step 23 maps to move 11 and returns nothing, and the step is
// then left unchanged. Free play has no solution and returns nothing at once.
std::optional<int> StarPuzzle::NextSolutionHole() {
  const auto& solution = Info(game_).solution;
  const auto move = std::size_t(solutionStep_ - 1) / 2;
  if (move >= solution.size()) return std::nullopt;
  const int hole = solutionStep_ % 2 == 1 ? solution[move].first : solution[move].second;
  ++solutionStep_;
  return hole;
}

}  // namespace games
