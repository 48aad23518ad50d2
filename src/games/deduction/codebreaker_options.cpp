// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/codebreaker_options.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "app/settings.h"
#include "ui/controls/static_controls.h"

namespace games {

using app::Settings;

namespace {

constexpr int kHelpContext = 3;
constexpr QSize kOptionSizeTw{1455, 375};

}  // namespace

// Radio button k of the positions and colours frames stands for k + 2. Both applyRule and the
// binding base of 2 below rely on this.
optCode::optCode(QWidget* parent)
    : OptionsDialog(parent, "optCode", tr("Codebreaker Options"), {6840, 3495}, true,
                    kHelpContext) {
  const auto positionsCaption = [](int n) { return tr(" %1 Positions", "optPositions").arg(n); };
  const auto colorsCaption = [](int n) { return tr(" %1 Colors", "optColors").arg(n); };

  // Two columns in each frame, read downwards.
  Frame1 = ui::optionFrame(this, "Frame1", tr("Number of Positions in Code", "Frame1"),
                           {120, 120, 3495, 1095}, {}, QStringLiteral("optPositions"),
                           {{positionsCaption(2), {240, 240}, kOptionSizeTw},
                            {positionsCaption(3), {240, 600}, kOptionSizeTw},
                            {positionsCaption(4), {1800, 240}, kOptionSizeTw},
                            {positionsCaption(5), {1800, 600}, kOptionSizeTw}},
                           optPositions);
  // The colours run down the first column for 2 to 5, then down the second for 6 to 8.
  Frame2 = ui::optionFrame(this, "Frame2", tr("Number of Colors in Code", "Frame2"),
                           {120, 1440, 3495, 1815}, {}, QStringLiteral("optColors"),
                           {{colorsCaption(2), {240, 240}, kOptionSizeTw},
                            {colorsCaption(3), {240, 600}, kOptionSizeTw},
                            {colorsCaption(4), {240, 960}, kOptionSizeTw},
                            {colorsCaption(5), {240, 1320}, kOptionSizeTw},
                            {colorsCaption(6), {1800, 240}, kOptionSizeTw},
                            {colorsCaption(7), {1800, 600}, kOptionSizeTw},
                            {colorsCaption(8), {1800, 960}, kOptionSizeTw}},
                           optColors);
  Frame3 = ui::optionFrame(this, "Frame3", tr("Can Colors Repeat?", "Frame3"),
                           {3840, 120, 2775, 1095}, {}, QStringLiteral("optRepeat"),
                           {{tr("Colors Cannot Repeat", "optRepeat"), {240, 240}, {2415, 375}},
                            {tr("Colors Can Repeat", "optRepeat"), {240, 600}, {2415, 375}}},
                           optRepeat);
  addOkButton({4800, 2040, 972, 492});

  QButtonGroup* positions = bindOptions(this, optPositions, &app::SettingsRecord::CodePositions, 2);
  colors_ = bindOptions(this, optColors, &app::SettingsRecord::CodeColors, 2);
  QButtonGroup* repeat = bindOptions(this, optRepeat, &app::SettingsRecord::CodeRepeat, 0);
  // Each click has written its field by now; the rule then looks at all three.
  for (QButtonGroup* group : {positions, colors_, repeat})
    connect(group, &QButtonGroup::idClicked, this, &optCode::applyRule);
  // Running the rule once here greys out the right colour buttons as soon as the dialog opens.
  // Without it, this would wait for the first click.
  applyRule();
}

// With repeat off, 5 positions and 3 colours, the buttons for 2, 3 and 4 colours are disabled,
// CodeColors becomes 5 and the button at index 3 is checked.
void optCode::applyRule() {
  // Without repeats a code needs at least as many colours as positions.
  const int positions = Settings.CodePositions;
  // CodeRepeat 0 matches the first repeat button, "Colors Cannot Repeat".
  const bool limited = Settings.CodeRepeat == 0;
  for (int colors = 2; colors <= 8; ++colors)
    optColors[std::size_t(colors - 2)]->setEnabled(!limited || colors >= positions);
  // setChecked does not emit idClicked, so applyRule is not entered again. That is why the
  // Settings field is written here directly rather than through the binding.
  if (limited && Settings.CodeColors < positions) {
    Settings.CodeColors = std::int16_t(positions);
    colors_->button(positions - 2)->setChecked(true);
  }
}

}  // namespace games
