// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace games {

// Tells the menu which game windows exist.
void RegisterGames();

}  // namespace games
