// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"

class QGroupBox;
class QRadioButton;

namespace ui {
class Label;
}

namespace games {

// Peg Puzzle: peg solitaire on a cross of 33 holes, played towards one of nine final patterns.
class frmPeg : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmPeg(app::frmMenu& menu);

  ui::Label* Label1 = nullptr;  // "Finished Puzzle:"
  QGroupBox* fraGames = nullptr;
  std::array<QRadioButton*, 9> optGame{};
};

}  // namespace games
