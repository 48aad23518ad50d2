// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"

namespace ui {
class Label;
}

namespace games {

// Reverse: discs placed to enclose the other side's discs, which then turn over.
class frmRev : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmRev(app::frmMenu& menu);

 private:
  std::array<ui::Label*, 3> lblScore{};  // each side's disc count, by side 1 and 2
};

}  // namespace games
