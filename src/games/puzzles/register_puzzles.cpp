// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/puzzles/peg_puzzle_window.h"
#include "games/puzzles/slider_puzzle_window.h"
#include "games/puzzles/star_puzzle_window.h"
#include "games/puzzles/twister_puzzle_window.h"
#include "games/register_games.h"

namespace games {

// Registers the four puzzle games, each under its own app::Game value with the factory that
// app::gameWindowFactory makes for its window class. The registry then holds exactly one entry for
// each of these games.
void RegisterPuzzlesGames() {
  app::RegisterGame(app::Game::SliderPuzzle, app::gameWindowFactory<frmSPuz>());
  app::RegisterGame(app::Game::TwisterPuzzle, app::gameWindowFactory<frmTwist>());
  app::RegisterGame(app::Game::StarPuzzle, app::gameWindowFactory<frmstar>());
  app::RegisterGame(app::Game::PegPuzzle, app::gameWindowFactory<frmPeg>());
}

}  // namespace games
