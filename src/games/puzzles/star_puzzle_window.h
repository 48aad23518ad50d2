// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace ui {
class Label;
class Panel;
}  // namespace ui

namespace games {

// Star Puzzle: jump pieces along the lines of a six-pointed star until the goal pattern is left.
class frmstar : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmstar(app::frmMenu& menu);

  ui::Label* Label1 = nullptr;  // "Finished Puzzle:"
  ui::Panel* pnlSolve = nullptr;
  QCheckBox* chkSolve = nullptr;
  QGroupBox* fraGames = nullptr;
  std::array<QRadioButton*, 9> optGame{};
};

}  // namespace games
