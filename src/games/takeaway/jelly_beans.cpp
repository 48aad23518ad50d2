// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/jelly_beans.h"

namespace games {

void JellyBeans::NewGame(const NewGameChoices& choices, app::Random& random) {
  BeansLeft = random.below(21) + 15;
  const int maxTake = random.below(4) + 3;
  BeanColor.fill(0);
  for (int slot = 1; slot <= BeansLeft; ++slot) BeanColor[slot] = random.below(6) + 9;
  startTurns(choices, maxTake);
}

JellyBeans::Move JellyBeans::TakeBeans(int k) {
  Move move;
  move.status = check(k, BeansLeft);
  if (move.status != MoveStatus::kPlayed) return move;
  for (int i = 0; i < k; ++i) move.emptied.push_back(BeansLeft--);
  // The side that takes the last bean loses.
  passTurn(BeansLeft, false);
  move.ended = !running;
  move.winner = winner();
  return move;
}

int JellyBeans::ComputerMove(app::Random& random) const {
  // Taking d leaves a count of the form j × (MaxTake + 1) + 1, from which the opponent must,
  // against correct play, take the last bean in the end.
  const int d = (BeansLeft - 1) % (MaxTake + 1);
  return computerCount(d, BeansLeft, random);
}

}  // namespace games
