// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_table.h"

namespace games {

// Hands every game to the menu; the menu made next offers them.
void RegisterGames();

}  // namespace games
