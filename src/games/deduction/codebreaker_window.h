// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/game_window.h"

class QGroupBox;

namespace games {

// Codebreaker: find the hidden code of coloured pegs from the counts each guess earns.
class frmCode : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmCode(app::frmMenu& menu);

 protected:
  void onLoad() override;

 private:
  QGroupBox* Frame1;  // the colours to choose from
};

}  // namespace games
