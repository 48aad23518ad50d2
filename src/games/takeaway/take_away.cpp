// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/take_away.h"

#include <algorithm>
#include <cassert>

namespace games {

void TakeAwayTurns::startTurns(const NewGameChoices& choices, int maxTake) {
  TwoSidedTurns::startTurns(choices);
  MaxTake = maxTake;
  LastTaker = 0;
}

MoveStatus TakeAwayTurns::check(int k, int left) const {
  if (!running || k < 1 || k > MaxTake) return MoveStatus::kIgnored;
  if (k > left) return MoveStatus::kRefused;
  return MoveStatus::kPlayed;
}

void TakeAwayTurns::passTurn(int left, bool lastOneWins) {
  if (left == 0) {
    LastTaker = Turn;
    endGame(lastOneWins ? Turn : 3 - Turn);
  } else {
    TwoSidedTurns::passTurn();
  }
}

int TakeAwayTurns::computerCount(int best, int left, app::Random& random) const {
  assert(running && left >= 1);
  const int most = std::min(left, MaxTake);
  // The chance draw is made on every computer move, also when there is no winning reply.
  const double draw = random.next();
  if (best <= 0 || best > most || RandomMoveChance > draw) return random.below(most) + 1;
  return best;
}

}  // namespace games
