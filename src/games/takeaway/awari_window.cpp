// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/awari_window.h"

#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x00FF00FF);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmAwari",
                          .caption = "Awari",
                          .widthTw = 7755,
                          .heightTw = 6465,
                          .background = kBack,
                          .helpContext = 6,
                          .sounds = {"lgbubble.wav", "uhoh.wav", "tada.wav"}};
  s.choiceAtTw = {4680, 4920};
  s.choiceBack = kBack;
  s.message = app::MessageStyle{
      .placeTw = {600, 5040, 3495, 1335}, .back = vbColor(0x00000000), .fore = vbColor(0x0000FFFF)};
  s.sides = app::TwoSidedFields{.name = "optAwari",
                                .caption = "Awari Options",
                                .players = &app::SettingsRecord::AwariPlayers,
                                .diff = &app::SettingsRecord::AwariDiff,
                                .first = &app::SettingsRecord::AwariFirst};
  return s;
}

}  // namespace

frmAwari::frmAwari(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  const ui::LabelLook side{.back = kBack, .alignment = Qt::AlignHCenter};
  ui::Label* left = ui::fixedLabel(this, {}, {120, 1680, 1455, 375}, {}, side);
  ui::Label* right = ui::fixedLabel(this, {}, {6240, 1680, 1470, 375}, {}, side);
  setPlayerLabels(left, right);
  const ui::LabelLook score{.alignment = Qt::AlignHCenter, .border = true};
  lblScore[1] = ui::fixedLabel(this, "lblScore1", {480, 2160, 735, 375}, "0", score);
  lblScore[2] = ui::fixedLabel(this, "lblScore2", {6600, 2160, 735, 375}, "0", score);
}

}  // namespace games
