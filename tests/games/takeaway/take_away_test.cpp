// SPDX-License-Identifier: GPL-3.0-or-later
// The counting rules Jelly Beans and Build a Wall share, checked on both games alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "games/takeaway/build_a_wall.h"
#include "games/takeaway/jelly_beans.h"
#include "support/scripted_random.h"

namespace {

using games::MoveStatus;
using testing_support::ScriptedRandom;

// One game seen through what the two share: a running game against the computer with `left`
// still to play, a move of k, and what is left.
struct Counting {
  const char* name;
  std::function<MoveStatus(int left, int maxTake, int k, bool stopped, int& leftAfter)> play;
  // A new game of 15 with MaxTake 3, the computer first at `difficulty`; its first count
  // after the chance draw and, for a random move, a draw of 0.
  std::function<int(int difficulty, double chanceDraw)> firstCount;
  int bestCount;  // the winning reply from 15 with MaxTake 3; a random move plays 1
};

template <class Game>
MoveStatus playOn(Game& game, int k, int& leftAfter);

template <>
MoveStatus playOn(games::JellyBeans& game, int k, int& leftAfter) {
  const MoveStatus status = game.TakeBeans(k).status;
  leftAfter = game.BeansLeft;
  return status;
}

template <>
MoveStatus playOn(games::BuildAWall& game, int k, int& leftAfter) {
  const MoveStatus status = game.AddBlocks(k).status;
  leftAfter = game.blocksLeft();
  return status;
}

// The draws of a new game of 15 with MaxTake 3, then the computer's.
ScriptedRandom newGameDraws(bool beans, double chanceDraw) {
  ScriptedRandom random{};
  if (beans) {
    for (int i = 0; i < 2 + 15; ++i) random.push(0.0);  // jar, MaxTake, colours
  } else {
    for (int i = 0; i < 4 + 39; ++i) random.push(0.0);  // colour, picture, count, MaxTake, order
  }
  random.push(chanceDraw);
  random.push(0.0);
  return random;
}

template <class Game>
Counting counting(const char* name, bool beans, int best) {
  return {name,
          [beans](int left, int maxTake, int k, bool stopped, int& leftAfter) {
            Game game;
            ScriptedRandom random = newGameDraws(beans, 0);
            game.NewGame({.players = 2}, random);
            game.MaxTake = maxTake;
            if constexpr (std::is_same_v<Game, games::JellyBeans>) {
              game.BeansLeft = left;
            } else {
              game.BlocksToAdd = game.BlocksAdded + left;
            }
            if (stopped) game.Stop();
            return playOn(game, k, leftAfter);
          },
          [beans](int difficulty, double chanceDraw) {
            Game game;
            ScriptedRandom random = newGameDraws(beans, chanceDraw);
            game.NewGame({.players = 1, .difficulty = difficulty, .computerFirst = true}, random);
            EXPECT_TRUE(game.computerToMove());
            return game.ComputerMove(random);
          },
          best};
}

const Counting kGames[] = {
    counting<games::JellyBeans>("Jelly Beans", true, 2),
    counting<games::BuildAWall>("Build a Wall", false, 3),
};

TEST(Counting, RefusesMoreThanIsLeftAndIgnoresWhatNoButtonOffersOrAStoppedGame) {
  struct Case {
    int left, maxTake, k;
    bool stopped;
    MoveStatus expected;
  };
  const Case cases[] = {
      {2, 3, 3, false, MoveStatus::kRefused}, {2, 6, 6, false, MoveStatus::kRefused},
      {2, 3, 4, false, MoveStatus::kIgnored}, {9, 3, 0, false, MoveStatus::kIgnored},
      {9, 3, 1, true, MoveStatus::kIgnored},  {2, 3, 2, false, MoveStatus::kPlayed},
  };
  for (const Counting& game : kGames) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(game.name) + ": " + std::to_string(c.k) + " of " +
                   std::to_string(c.left));
      int left = -1;
      EXPECT_EQ(game.play(c.left, c.maxTake, c.k, c.stopped, left), c.expected);
      EXPECT_EQ(left, c.expected == MoveStatus::kPlayed ? c.left - c.k : c.left);
    }
  }
}

TEST(Counting, TheComputerMovesAtRandomWhenTheDifficultysChanceIsAboveItsDraw) {
  struct Case {
    int difficulty;
    double draw;
    bool random;
  };
  const Case cases[] = {
      {1, 0.999, true},  {2, 0.4999, true}, {2, 0.5, false},
      {3, 0.2499, true}, {3, 0.25, false},  {4, 0.0, false},
  };
  for (const Counting& game : kGames) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(game.name) + ", difficulty " + std::to_string(c.difficulty));
      EXPECT_EQ(game.firstCount(c.difficulty, c.draw), c.random ? 1 : game.bestCount);
    }
  }
}

}  // namespace
