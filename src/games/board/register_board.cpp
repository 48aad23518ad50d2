// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/board/checkers_window.h"
#include "games/board/drop_four_window.h"
#include "games/board/reverse_window.h"
#include "games/board/row_of_five_window.h"
#include "games/register_games.h"

namespace games {

// Pairs each board game of app::Game with the window class its factory builds: Drop Four with
// frmFour, Row of Five with frmFive, Reverse with frmRev, and Checkers with frmCheck.
void RegisterBoardGames() {
  app::RegisterGame(app::Game::DropFour, app::gameWindowFactory<frmFour>());
  app::RegisterGame(app::Game::RowOfFive, app::gameWindowFactory<frmFive>());
  app::RegisterGame(app::Game::Reverse, app::gameWindowFactory<frmRev>());
  app::RegisterGame(app::Game::Checkers, app::gameWindowFactory<frmCheck>());
}

}  // namespace games
