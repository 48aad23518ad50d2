// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"

namespace ui {
class Label;
}

namespace games {

// Awari: seeds sown around twelve pits, captured by a last seed that falls opposite an empty pit.
class frmAwari : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmAwari(app::frmMenu& menu);

 private:
  std::array<ui::Label*, 3> lblScore{};  // each side's captured seeds, by side 1 and 2
};

}  // namespace games
