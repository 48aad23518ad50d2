// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/register_games.h"

namespace games {

void RegisterMemoryGames() {}

}  // namespace games
