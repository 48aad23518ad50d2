// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

namespace ui {
class Panel;
}

namespace games {

// Acey Deucey: bet whether the hidden middle card falls between the two open cards.
class frmAcey : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmAcey(app::frmMenu& menu);

 protected:
  void onLoad() override;

 private:
  ui::Panel* Frame1;  // the counts: cards left, the bet, the score and the high score
};

}  // namespace games
