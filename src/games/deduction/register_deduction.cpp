// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/deduction/acey_deucey_window.h"
#include "games/deduction/codebreaker_window.h"
#include "games/register_games.h"

namespace games {

void RegisterDeductionGames() {
  app::RegisterGame(0, app::gameWindowFactory<frmAcey>());
  app::RegisterGame(3, app::gameWindowFactory<frmCode>());
}

}  // namespace games
