// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/options_dialog.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace games {

// Codebreaker options: the positions in the code, the colours in play and whether colours may
// repeat. Every click writes its field of Settings at once; without repeats the colour counts
// smaller than the positions are greyed out and never chosen. OK hides the dialog and keeps
// it; closing it by the title bar does the same, and the window then makes it afresh.
class optCode : public app::OptionsDialog {
  Q_OBJECT
 public:
  explicit optCode(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;  // Number of Positions in Code
  QGroupBox* Frame2 = nullptr;  // Number of Colors in Code
  QGroupBox* Frame3 = nullptr;  // Can Colors Repeat?
  std::array<QRadioButton*, 4> optPositions{};
  std::array<QRadioButton*, 7> optColors{};
  std::array<QRadioButton*, 2> optRepeat{};

 private:
  void applyRule();

  QButtonGroup* colors_ = nullptr;
};

}  // namespace games
