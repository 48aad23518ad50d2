// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"
#include "app/game_window.h"
#include "games/register_games.h"
#include "games/takeaway/awari_window.h"
#include "games/takeaway/build_a_wall_window.h"
#include "games/takeaway/jelly_beans_window.h"

namespace games {

void RegisterTakeawayGames() {
  app::RegisterGame(4, app::gameWindowFactory<frmWall>());
  app::RegisterGame(5, app::gameWindowFactory<frmBeans>());
  app::RegisterGame(6, app::gameWindowFactory<frmAwari>());
}

}  // namespace games
