// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_options.h"

#include <QGroupBox>
#include <QRadioButton>

#include "app/settings.h"
#include "ui/controls/label.h"
#include "ui/controls/spin_button.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/platform.h"
#include "ui/twips.h"

namespace games {

using app::Settings;

namespace {

constexpr int kHelpContext = 2;
constexpr int kFewestBoxes = 2;
constexpr int kMostBoxes = 9;

}  // namespace

optSimon::optSimon(QWidget* parent)
    : OptionsDialog(parent, "optSimon", "Simon Says Options", {4575, 2295}, true, kHelpContext) {
  Frame1 = ui::optionFrame(
      this, "Frame1", QStringLiteral("Items To Display"), {120, 120, 2052, 1452}, {},
      QStringLiteral("optType"),
      {{"Colors", {240, 240}}, {"Shapes", {240, 600}}, {"Pictures", {240, 960}}}, optType);
  for (std::size_t i = 0; i < optType.size(); ++i) {
    connect(optType[i], &QRadioButton::clicked, this,
            [i] { Settings.SimonType = std::int16_t(i); });
  }

  Frame2 =
      ui::captionFrame(this, "Frame2", QStringLiteral("Number of Items"), {2400, 120, 2052, 1452});
  lblNumber = ui::fixedLabel(Frame2, "lblNumber", {360, 600, 972, 372}, {},
                             {.back = Qt::white,
                              .fore = Qt::black,
                              .font = ui::font(QStringLiteral("MS Sans Serif"), 12, true),
                              .alignment = Qt::AlignHCenter,
                              .border = true});
  lblNumber->setAccessibleName(QStringLiteral("Number of Items"));
  SpinButton1 = new ui::SpinButton(Frame2);
  SpinButton1->setObjectName("SpinButton1");
  SpinButton1->setGeometry(ui::rectTw(1320, 600, 252, 372));
  SpinButton1->setAccessibleName(QStringLiteral("Number of Items"));
  connect(SpinButton1, &ui::SpinButton::SpinUp, this, [this] {
    if (Settings.SimonItems != kMostBoxes) ++Settings.SimonItems;
    showNumber();
  });
  connect(SpinButton1, &ui::SpinButton::SpinDown, this, [this] {
    if (Settings.SimonItems != kFewestBoxes) --Settings.SimonItems;
    showNumber();
  });

  addOkButton({1800, 1680, 972, 492});

  // Load: showing the choices in Settings.
  if (Settings.SimonType >= 0 && Settings.SimonType < int(optType.size())) {
    optType[std::size_t(Settings.SimonType)]->setChecked(true);
  }
  showNumber();
}

void optSimon::showNumber() {
  lblNumber->setText(QString::number(Settings.SimonItems));
  lblNumber->repaint();
}

}  // namespace games
