// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/options_dialog.h"

class QGroupBox;
class QRadioButton;

namespace ui {
class Label;
class SpinButton;
}  // namespace ui

namespace games {

// Concentration options: one or two players, and how many cards are dealt (2..52, by twos).
// Every click writes its field of Settings at once; OK hides the dialog and keeps it; closing
// it by the title bar does the same, and the window then makes it afresh.
class optConc : public app::OptionsDialog {
  Q_OBJECT
 public:
  explicit optConc(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;  // Number of Players
  QGroupBox* Frame2 = nullptr;  // Number of Cards
  std::array<QRadioButton*, 2> optPlayer{};
  ui::Label* lblNumber = nullptr;
  ui::SpinButton* SpinButton1 = nullptr;
};

}  // namespace games
