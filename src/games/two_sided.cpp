// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/two_sided.h"

#include <algorithm>
#include <array>

namespace games {

// The difficulty is clamped before indexing, so 0 reads as 1 (chance 1.0) and 7 as 4 (chance 0.0);
// 3 gives index 2, chance 0.25.
float RandomMoveChanceFor(int difficulty) {
  static constexpr std::array<float, 4> kChance{1.0f, 0.5f, 0.25f, 0.0f};
  return kChance[static_cast<std::size_t>(std::clamp(difficulty, 1, 4) - 1)];
}

// Any player count but 2 means one player, and only then can computerFirst give side 2 the first
// turn.
void TwoSidedTurns::startTurns(const NewGameChoices& choices) {
  running = true;
  players = choices.players == 2 ? 2 : 1;
  RandomMoveChance = RandomMoveChanceFor(choices.difficulty);
  GameResult = 0;
  Turn = players == 1 && choices.computerFirst ? 2 : 1;
}

}  // namespace games
