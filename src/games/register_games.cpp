// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/register_games.h"

#include "app/game_table.h"

namespace games {

void RegisterGames() {
  // Each game adds its window here with app::RegisterGame(index, factory).
}

}  // namespace games
