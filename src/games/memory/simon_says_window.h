// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

namespace games {

// Simon Says: repeat a growing pattern of flashing boxes; best scores for each number of boxes.
class frmSimon : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmSimon(app::frmMenu& menu);
};

}  // namespace games
