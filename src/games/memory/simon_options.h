// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/options_dialog.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ui {
class Label;
class SpinButton;
}  // namespace ui

namespace games {

// Simon Says options: the kind of items the boxes show and how many boxes are in play. Every
// click writes its field of Settings at once; OK hides the dialog and keeps it; closing it by
// the title bar does the same, and the window then makes it afresh.
class optSimon : public app::OptionsDialog {
  Q_OBJECT
 public:
  explicit optSimon(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;  // Items To Display
  QGroupBox* Frame2 = nullptr;  // Number of Items
  std::array<QRadioButton*, 3> optType{};
  ui::Label* lblNumber = nullptr;
  ui::SpinButton* SpinButton1 = nullptr;
};

}  // namespace games
