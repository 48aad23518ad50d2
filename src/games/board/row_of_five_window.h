// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

namespace games {

// Row of Five: five discs in an unbroken line on an open grid of eight by eight cells.
class frmFive : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmFive(app::frmMenu& menu);
};

}  // namespace games
