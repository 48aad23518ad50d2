// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/checkers_window.h"

#include "app/options_dialog.h"
#include "games/board/side_labels.h"
#include "ui/controls/label.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x00FF0000);

app::GameWindowSpec spec() {
  app::GameWindowSpec s{.name = "frmCheck",
                        .caption = "Checkers",
                        .widthTw = 8655,
                        .heightTw = 5145,
                        .background = kBack,
                        .helpContext = 10,
                        .sounds = {"uhoh.wav", "mtlbong.wav", "hibong.wav", "tada.wav"}};
  s.choiceAtTw = {480, 3360};
  s.choiceBack = kBack;
  s.message = app::MessageStyle{
      .placeTw = {240, 1680, 3135, 1455}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x00FF0000)};
  return s;
}

}  // namespace

frmCheck::frmCheck(app::frmMenu& menu) : GameWindow(menu, spec()) {
  // The person always plays the computer here, so the labels never change.
  ui::Label* you = sideLabel(this, {360, 240, 1215, 375}, kBack, vbColor(0x0000FFFF));
  ui::Label* computer = sideLabel(this, {360, 960, 1335, 375}, kBack, vbColor(0x0000FFFF));
  you->setText(QStringLiteral("You"));
  computer->setText(QStringLiteral("Computer"));
  setPlayerLabels(you, computer, nullptr);
  setOptionsDialog([](GameWindow* window) { return new app::optCheck(window); });
}

}  // namespace games
