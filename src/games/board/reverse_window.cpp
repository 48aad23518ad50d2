// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/reverse_window.h"

#include "app/options_dialog.h"
#include "games/board/side_labels.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x0000FFFF);

app::GameWindowSpec spec() {
  app::GameWindowSpec s{.name = "frmRev",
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
  return s;
}

}  // namespace

frmRev::frmRev(app::frmMenu& menu) : GameWindow(menu, spec()) {
  setPlayerLabels(sideLabel(this, {5040, 240, 1455, 375}, kBack, Qt::black),
                  sideLabel(this, {5025, 720, 1350, 375}, kBack, Qt::black),
                  &app::SettingsRecord::RevPlayers);
  lblScore[1] = scoreLabel(this, "lblScore1", {7080, 240, 735, 375}, "2");
  lblScore[2] = scoreLabel(this, "lblScore2", {7080, 720, 735, 375}, "2");
  setOptionsDialog([](GameWindow* window) { return new app::optRev(window); });
}

}  // namespace games
