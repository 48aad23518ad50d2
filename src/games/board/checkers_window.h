// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

namespace games {

// Checkers against the computer on the dark squares of an eight by eight board.
class frmCheck : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmCheck(app::frmMenu& menu);
};

}  // namespace games
