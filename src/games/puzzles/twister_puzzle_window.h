// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"

class QGroupBox;
class QRadioButton;

namespace ui {
class Button3D;
class Label;
}  // namespace ui

namespace games {

// Twister Puzzle: turn two-by-two blocks of coloured squares until the pattern is whole again.
class frmTwist : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmTwist(app::frmMenu& menu);

  ui::Label* lblFinish = nullptr;
  ui::Button3D* cmdScramble = nullptr;
  QGroupBox* fraSize = nullptr;
  QGroupBox* fraDiff = nullptr;
  std::array<QRadioButton*, 4> optSize{};
  std::array<QRadioButton*, 4> optDiff{};
};

}  // namespace games
