// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/concentration_options.h"

#include <QGroupBox>
#include <QRadioButton>

#include "app/settings.h"
#include "ui/controls/label.h"
#include "ui/controls/spin_button.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace games {

namespace {

constexpr int kHelpContext = 1;

}  // namespace

// Builds every control at fixed twip positions inside the two frames. Each control is tied to its
// Settings field as soon as it is made.
optConc::optConc(QWidget* parent)
    : OptionsDialog(parent, "optConc", tr("Concentration Options"), {5205, 1935}, true,
                    kHelpContext) {
  // Two radio buttons share one frame, and optionFrame hands them back through optPlayer.
  Frame1 = ui::optionFrame(this, "Frame1", tr("Number of Players", "Frame1"),
                           {120, 120, 2415, 1095}, {}, QStringLiteral("optPlayer"),
                           {{tr("One Player", "optPlayer"), {240, 240}, {1455, 375}},
                            {tr("Two Players", "optPlayer"), {240, 600}, {1575, 375}}},
                           optPlayer);
  // Ties the buttons to Settings.ConcPlayers, which the window reads as 2 for two players and
  // anything else as one.
  bindOptions(this, optPlayer, &app::SettingsRecord::ConcPlayers, 1);

  Frame2 =
      ui::captionFrame(this, "Frame2", tr("Number of Cards", "Frame2"), {2760, 120, 2295, 1095});
  // The spin button has no text of its own, so the count is shown in this bordered label beside
  // it. Both controls carry the accessible name "Number of Cards".
  lblNumber = ui::fixedLabel(Frame2, "lblNumber", {600, 480, 975, 375}, {},
                             {.back = Qt::white,
                              .fore = Qt::black,
                              .font = ui::font(QStringLiteral("MS Sans Serif"), 12, true),
                              .alignment = Qt::AlignHCenter,
                              .border = true});
  lblNumber->setAccessibleName(tr("Number of Cards"));
  SpinButton1 = new ui::SpinButton(Frame2);
  SpinButton1->setObjectName("SpinButton1");
  SpinButton1->setGeometry(ui::rectTw(1560, 480, 255, 375));
  SpinButton1->setAccessibleName(tr("Number of Cards"));
  // Bounds 2 and 52 in steps of 2 are the same range that MendConcCards enforces when a game is
  // dealt.
  bindSpin(SpinButton1, lblNumber, &app::SettingsRecord::ConcCards, 2, 52, 2);

  addOkButton({2160, 1320, 972, 492});
}

}  // namespace games
