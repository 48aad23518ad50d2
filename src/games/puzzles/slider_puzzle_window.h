// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"

class QGroupBox;
class QRadioButton;

namespace ui {
class Button3D;
}

namespace games {

// Slider Puzzle: slide the pieces of a scrambled picture, word or number square back in order.
class frmSPuz : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmSPuz(app::frmMenu& menu);

  ui::Button3D* cmdScramble = nullptr;
  QGroupBox* fraType = nullptr;
  QGroupBox* fraSize = nullptr;
  QGroupBox* fraDiff = nullptr;
  std::array<QRadioButton*, 3> optType{};
  std::array<QRadioButton*, 4> optSize{};
  std::array<QRadioButton*, 4> optDiff{};
};

}  // namespace games
