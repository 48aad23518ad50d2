// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/register_games.h"
#include "games/takeaway/awari_window.h"
#include "games/takeaway/build_a_wall_window.h"
#include "games/takeaway/jelly_beans_window.h"

namespace games {

// Registers a window factory for each of the three take-away games, keyed by its app::Game value.
void RegisterTakeawayGames() {
  app::RegisterGame(app::Game::BuildAWall, app::gameWindowFactory<frmWall>());
  app::RegisterGame(app::Game::JellyBeans, app::gameWindowFactory<frmBeans>());
  app::RegisterGame(app::Game::Awari, app::gameWindowFactory<frmAwari>());
}

}  // namespace games
