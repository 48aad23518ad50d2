// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

namespace ui {
class Label;
}

namespace games {

// Concentration: turn up two cards at a time to find pairs, alone or with a second player.
class frmConc : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmConc(app::frmMenu& menu);

 protected:
  void onLoad() override;

 private:
  ui::Label* lblP2;  // the second score title: player 2's pairs, or the guesses of one player
};

}  // namespace games
