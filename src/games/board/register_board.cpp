// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/board/drop_four_window.h"
#include "games/register_games.h"

namespace games {

void RegisterBoardGames() {
  app::RegisterGame(7, app::gameWindowFactory<frmFour>());
}

}  // namespace games
