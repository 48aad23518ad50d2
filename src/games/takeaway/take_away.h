// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What Jelly Beans and Build a Wall have in common: two sides take turns to play 1 up to
// MaxTake of a count that runs down to zero, the side that plays the last one ends the game,
// and the computer answers with a modular reply unless it chooses to move at random.

#include "app/random.h"
#include "games/two_sided.h"

namespace games {

class TakeAwayTurns : public TwoSidedTurns {
 public:
  int MaxTake = 3;
  int LastTaker = 0;  // the side that played the last one; 0 until a game ends that way

 protected:
  // Every field but the count, at the start of a game; the count is the game's own.
  void startTurns(const NewGameChoices& choices, int maxTake);
  // Whether k of the `left` still to play may be played now.
  MoveStatus check(int k, int left) const;
  // After a move that left `left` to play: the mover ends the game, winning it or losing it
  // by the game's rule, or the turn passes.
  void passTurn(int left, bool lastOneWins);
  // The computer's count with `left` still to play: `best` when it is a winning reply
  // (1..the smaller of `left` and MaxTake) and the chance draw does not send it to a random
  // move; otherwise a random count over 1..that smaller value. One draw always, a second
  // for a random move.
  int computerCount(int best, int left, app::Random& random) const;
};

}  // namespace games
