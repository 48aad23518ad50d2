// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

class QGroupBox;

namespace games {

// Jelly Beans: the sides take turns to remove beans from a jar; who takes the last one loses.
class frmBeans : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmBeans(app::frmMenu& menu);

 private:
  QGroupBox* fraBeans;  // holds the buttons that choose how many beans to take
};

}  // namespace games
