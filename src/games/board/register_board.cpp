// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/board/checkers_window.h"
#include "games/board/drop_four_window.h"
#include "games/board/reverse_window.h"
#include "games/board/row_of_five_window.h"
#include "games/register_games.h"

namespace games {

void RegisterBoardGames() {
  app::RegisterGame(7, app::gameWindowFactory<frmFour>());
  app::RegisterGame(8, app::gameWindowFactory<frmFive>());
  app::RegisterGame(9, app::gameWindowFactory<frmRev>());
  app::RegisterGame(10, app::gameWindowFactory<frmCheck>());
}

}  // namespace games
