// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

namespace ui {
class Panel;
}

namespace games {

// Drop Four: four in a row on an upright grid of seven columns and six rows.
class frmFour : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmFour(app::frmMenu& menu);

 private:
  ui::Panel* fraKey;  // the key to the pieces, with the player labels
};

}  // namespace games
