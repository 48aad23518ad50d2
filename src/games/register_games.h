// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace games {

// Tells the menu which game windows exist.
void RegisterGames();

// Each family registers its own windows.
void RegisterBoardGames();
void RegisterTakeawayGames();
void RegisterMemoryGames();
void RegisterDeductionGames();
void RegisterPuzzlesGames();

}  // namespace games
