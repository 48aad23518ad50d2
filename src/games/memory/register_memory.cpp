// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/memory/concentration_window.h"
#include "games/memory/simon_says_window.h"
#include "games/register_games.h"

namespace games {

// Registers a window factory for each of the two memory games, Concentration and Simon Says, under
// its own app::Game value.
void RegisterMemoryGames() {
  app::RegisterGame(app::Game::Concentration, app::gameWindowFactory<frmConc>());
  app::RegisterGame(app::Game::SimonSays, app::gameWindowFactory<frmSimon>());
}

}  // namespace games
