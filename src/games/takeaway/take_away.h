// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What Jelly Beans and Build a Wall have in common: two sides take turns to play 1 up to
// MaxTake of a count that runs down to zero, the side that plays the last one ends the game,
// and the computer answers with a modular reply unless it chooses to move at random.

#include "app/random.h"

namespace games {

// The options a new game reads (BeansPlayers/WallPlayers, BeansDiff/WallDiff,
// BeansFirst/WallFirst).
struct TakeAwayOptions {
  int players = 1;             // 1: against the computer; 2: two people at one screen
  int difficulty = 4;          // 1 "Easiest" .. 4 "Difficult"
  bool computerFirst = false;  // read only against the computer
};

// Chance that the computer ignores its best reply: 1.0, 0.5, 0.25, 0.0 for difficulty 1..4.
// A difficulty outside 1..4 counts as the nearest one.
float randomMoveChanceFor(int difficulty);

enum class MoveStatus {
  kIgnored,  // no game runs, or the count is not one of 1..MaxTake: nothing happens
  kRefused,  // more than is left to play: nothing changes and the same side moves again
  kPlayed,
};

// The state and turn flow both games share. Sides are 1 (you, or Player 1) and 2 (the
// computer, or Player 2).
struct TakeAwayTurns {
  bool running = false;
  int players = 1;
  int MaxTake = 3;
  int Turn = 1;
  float RandomMoveChance = 0.0f;
  int LastTaker = 0;  // the side that played the last one; 0 until a game ends that way

  // True while it is the computer's turn: the window then calls the game's ComputerMove.
  bool computerToMove() const { return running && players == 1 && Turn == 2; }

  // Ends the game without a result (Stop); what has been played stays as it is.
  void Stop() { running = false; }

 protected:
  // Every field but the count, at the start of a game; the count is the game's own.
  void startTurns(const TakeAwayOptions& options, int maxTake);
  // Whether k of the `left` still to play may be played now.
  MoveStatus check(int k, int left) const;
  // After a move that left `left` to play: the mover ends the game, or the turn passes.
  void passTurn(int left);
  // The computer's count with `left` still to play: `best` when it is a winning reply
  // (1..the smaller of `left` and MaxTake) and the chance draw does not send it to a random
  // move; otherwise a random count over 1..that smaller value. One draw always, a second
  // for a random move.
  int computerCount(int best, int left, app::Random& random);
};

}  // namespace games
