// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/deduction/acey_deucey_window.h"
#include "games/deduction/codebreaker_window.h"
#include "games/register_games.h"

namespace games {

// Pairs each deduction game's id with a factory for its window type: frmAcey for AceyDeucey,
// frmCode for Codebreaker.
void RegisterDeductionGames() {
  app::RegisterGame(app::Game::AceyDeucey, app::gameWindowFactory<frmAcey>());
  app::RegisterGame(app::Game::Codebreaker, app::gameWindowFactory<frmCode>());
}

}  // namespace games
