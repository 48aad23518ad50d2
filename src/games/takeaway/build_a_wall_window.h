// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

class QGroupBox;

namespace games {

// Build a Wall: the sides take turns to add blocks to a wall; who lays the last one wins.
class frmWall : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmWall(app::frmMenu& menu);

 private:
  QGroupBox* fraBlocks;  // holds the buttons that choose how many blocks to add
};

}  // namespace games
