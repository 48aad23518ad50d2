// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/reverse_window.h"

#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x0000FFFF);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmRev",
                          .caption = "Reverse",
                          .widthTw = 7950,
                          .heightTw = 5190,
                          .background = kBack,
                          .helpContext = 9,
                          .sounds = {"uhoh.wav", "skrplunk.wav", "tada.wav"}};
  s.choiceAtTw = {5160, 3600};
  s.choiceBack = kBack;
  s.message = app::MessageStyle{.placeTw = {5280, 1440, 2415, 1455},
                                .back = vbColor(0x00000000),
                                .fore = vbColor(0x0000FF00)};
  s.sides = app::TwoSidedFields{.name = "optRev",
                                .caption = "Reverse Options",
                                .players = &app::SettingsRecord::RevPlayers,
                                .diff = &app::SettingsRecord::RevDiff,
                                .first = &app::SettingsRecord::RevFirst};
  return s;
}

}  // namespace

frmRev::frmRev(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  const ui::LabelLook side{.back = kBack};
  setPlayerLabels(ui::fixedLabel(this, {}, {5040, 240, 1455, 375}, {}, side),
                  ui::fixedLabel(this, {}, {5025, 720, 1350, 375}, {}, side));
  const ui::LabelLook score{.alignment = Qt::AlignHCenter, .border = true};
  lblScore[1] = ui::fixedLabel(this, "lblScore1", {7080, 240, 735, 375}, "2", score);
  lblScore[2] = ui::fixedLabel(this, "lblScore2", {7080, 720, 735, 375}, "2", score);
}

}  // namespace games
