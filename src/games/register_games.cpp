// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/register_games.h"

namespace games {

// Has each of the five game families register its own windows with the menu.
void RegisterGames() {
  RegisterBoardGames();
  RegisterTakeawayGames();
  RegisterMemoryGames();
  RegisterDeductionGames();
  RegisterPuzzlesGames();
}

}  // namespace games
