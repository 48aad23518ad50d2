// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "app/game_table.h"

namespace games {

// Every game, in the order of the menu's buttons.
std::span<const app::GameEntry* const> AllGames();

// Hands every game to the menu; the menu made next offers them.
void RegisterGames();

}  // namespace games
