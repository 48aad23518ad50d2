// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/puzzles/peg_puzzle_window.h"
#include "games/puzzles/slider_puzzle_window.h"
#include "games/puzzles/star_puzzle_window.h"
#include "games/puzzles/twister_puzzle_window.h"
#include "games/register_games.h"

namespace games {

void RegisterPuzzlesGames() {
  app::RegisterGame(11, app::gameWindowFactory<frmSPuz>());
  app::RegisterGame(12, app::gameWindowFactory<frmTwist>());
  app::RegisterGame(13, app::gameWindowFactory<frmstar>());
  app::RegisterGame(14, app::gameWindowFactory<frmPeg>());
}

}  // namespace games
