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

namespace {

// The help context passed to OptionsDialog; kSimonSaysGame uses the same number.
constexpr int kHelpContext = 2;
// The bounds of the number of boxes; the most must match SimonSays::kBoxes, which the Simon window
// asserts against the settings range.
constexpr int kFewestBoxes = 2;
constexpr int kMostBoxes = 9;

}  // namespace

optSimon::optSimon(QWidget* parent)
    : OptionsDialog(parent, "optSimon", tr("Simon Says Options"), {4575, 2295}, true,
                    kHelpContext) {
  // Three radio buttons stacked 360 twips apart inside the frame are created into optType.
  Frame1 = ui::optionFrame(this, "Frame1", tr("Items To Display", "Frame1"), {120, 120, 2052, 1452},
                           {}, QStringLiteral("optType"),
                           {{tr("Colors", "optType"), {240, 240}},
                            {tr("Shapes", "optType"), {240, 600}},
                            {tr("Pictures", "optType"), {240, 960}}},
                           optType);
  // The window's DrawBoxItem reads SimonType as 0 for colours, 1 for shapes and anything else for
  // pictures, the same order as the buttons.
  bindOptions(this, optType, &app::SettingsRecord::SimonType);

  Frame2 =
      ui::captionFrame(this, "Frame2", tr("Number of Items", "Frame2"), {2400, 120, 2052, 1452});
  // The label shows the current count; the spin button beside it steps it.
  lblNumber = ui::fixedLabel(Frame2, "lblNumber", {360, 600, 972, 372}, {},
                             {.back = Qt::white,
                              .fore = Qt::black,
                              .font = ui::font(QStringLiteral("MS Sans Serif"), 12, true),
                              .alignment = Qt::AlignHCenter,
                              .border = true});
  lblNumber->setAccessibleName(tr("Number of Items"));
  SpinButton1 = new ui::SpinButton(Frame2);
  SpinButton1->setObjectName("SpinButton1");
  SpinButton1->setGeometry(ui::rectTw(1320, 600, 252, 372));
  SpinButton1->setAccessibleName(tr("Number of Items"));
  // Each step of the spin button writes SimonItems at once, held within 2..9.
  bindSpin(SpinButton1, lblNumber, &app::SettingsRecord::SimonItems, kFewestBoxes, kMostBoxes);

  addOkButton({1800, 1680, 972, 492});
}

}  // namespace games
