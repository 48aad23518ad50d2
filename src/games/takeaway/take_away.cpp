// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/take_away.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace games {

float randomMoveChanceFor(int difficulty) {
  static constexpr std::array<float, 4> kChance{1.0f, 0.5f, 0.25f, 0.0f};
  return kChance[static_cast<std::size_t>(std::clamp(difficulty, 1, 4) - 1)];
}

void TakeAwayTurns::startTurns(const TakeAwayOptions& options, int maxTake) {
  running = true;
  players = options.players == 2 ? 2 : 1;
  MaxTake = maxTake;
  RandomMoveChance = randomMoveChanceFor(options.difficulty);
  LastTaker = 0;
  // With two people Player 1 always begins.
  Turn = players == 1 && options.computerFirst ? 2 : 1;
}

MoveStatus TakeAwayTurns::check(int k, int left) const {
  if (!running || k < 1 || k > MaxTake) return MoveStatus::kIgnored;
  if (k > left) return MoveStatus::kRefused;
  return MoveStatus::kPlayed;
}

void TakeAwayTurns::passTurn(int left) {
  if (left == 0) {
    LastTaker = Turn;
    running = false;
  } else {
    Turn = Turn == 2 ? 1 : 2;
  }
}

int TakeAwayTurns::computerCount(int best, int left, app::Random& random) {
  assert(running && left >= 1);
  Turn = 2;
  const int most = std::min(left, MaxTake);
  // The chance draw is made on every computer move, also when there is no winning reply.
  const double draw = random.next();
  if (best <= 0 || best > most || RandomMoveChance > draw) return random.below(most) + 1;
  return best;
}

}  // namespace games
