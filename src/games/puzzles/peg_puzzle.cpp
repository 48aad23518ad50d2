// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/peg_puzzle.h"

#include <array>
#include <cstdlib>

namespace games {

namespace {

// The vertical bar row by row from the bottom, then the rest of the horizontal bar column by
// column from the left: the order a finished board is checked in.
constexpr std::array<int, 33> kHoleList{
    13, 14, 15, 23, 24, 25, 33, 34, 35, 43, 44, 45, 53, 54, 55, 63, 64,
    65, 73, 74, 75, 31, 41, 51, 32, 42, 52, 36, 46, 56, 37, 47, 57,
};

// Every one of the 33 holes of the cross.
HoleSet AllHoles() {
  HoleSet all;
  for (int h : kHoleList) all.set(std::size_t(h));
  return all;
}

// The three end holes of each arm: top (73–75), bottom (13–15), left (31–51) and right (37–57).
HoleSet Outer() {
  return Holes({73, 74, 75, 13, 14, 15, 31, 41, 51, 37, 47, 57});
}

const std::array<PegGameInfo, PegPuzzle::kGames>& Games() {
  // The table is built on the first call. Its order must match the window's kChoices, since the
  // settings value indexes both.
  static const std::array<PegGameInfo, PegPuzzle::kGames> games{{
      {"Diamond", Holes({74, 41, 44, 47, 14})},
      {"Square", Holes({33, 34, 35, 43, 45, 53, 54, 55})},
      {"Spotlight", Outer() | Holes({44})},
      {"Box", Holes({33, 35, 53, 55})},
      {"Pulsar", Outer() | Holes({44, 34, 43, 45, 54})},
      {"Bat", Holes({73, 75, 13, 15, 31, 51, 37, 57, 44})},
      {"Star", Holes({74, 14, 41, 47, 33, 35, 53, 55})},
      {"Border", AllHoles() & ~Holes({24, 34, 44, 54, 64, 42, 43, 45, 46})},
      {"Solo", Holes({44})},
  }};
  return games;
}

}  // namespace

bool PegRules::IsHole(int code) {
  // A code is 10 * row + column, each in 1..7, and it is a hole when it lies in the middle three
  // columns or the middle three rows. For example, 11 is a cut corner and is refused, while 31
  // (row 3) is a hole.
  const int r = code / 10;
  const int c = code % 10;
  if (r < 1 || r > 7 || c < 1 || c > 7) return false;
  return (c >= 3 && c <= 5) || (r >= 3 && r <= 5);
}

std::span<const int> PegRules::Holes() const {
  return kHoleList;
}

int PegRules::Over(int from, int to) const {
  const int apart = std::abs(from - to);
  // 2 apart stays within a row, because columns run only 1..7; 20 apart is a column. For example,
  // 24 to 44 passes over 34.
  if ((apart != 2 && apart != 20) || !IsHole(from) || !IsHole(to)) return 0;
  const int over = (from + to) / 2;
  return IsHole(over) ? over : 0;
}

const PegRules& PegRules::Instance() {
  static const PegRules rules;
  return rules;
}

PegPuzzle::PegPuzzle() : play_(PegRules::Instance()) {
  // A new puzzle starts on the default game.
  SetUp(kDefaultGame);
}

HoleSet PegPuzzle::StartPattern() {
  HoleSet start = AllHoles();
  // The start is every hole filled except the centre, 44.
  start.reset(std::size_t(PegRules::kCentre));
  return start;
}

const PegGameInfo& PegPuzzle::Info(int game) {
  // Out-of-range values fall back to the default rather than index past the table.
  return Games()[std::size_t(game >= 0 && game < kGames ? game : kDefaultGame)];
}

void PegPuzzle::SetUp(int game) {
  // The game number is clamped first, so Game() always names a real puzzle. Play starts without
  // the piece-removing click.
  game_ = game >= 0 && game < kGames ? game : kDefaultGame;
  play_.Start(StartPattern(), Info(game_).goal);
}

}  // namespace games
