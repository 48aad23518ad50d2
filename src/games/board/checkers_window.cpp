// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/checkers_window.h"

#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x00FF0000);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmCheck",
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
  s.sides = app::TwoSidedFields{.name = "optCheck",
                                .caption = "Checkers Options",
                                .players = nullptr,
                                .diff = &app::SettingsRecord::CheckDiff,
                                .first = &app::SettingsRecord::CheckFirst};
  return s;
}

}  // namespace

frmCheck::frmCheck(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  // The person always plays the computer here, so the labels never change.
  const ui::LabelLook side{.back = kBack, .fore = vbColor(0x0000FFFF)};
  ui::Label* you = ui::fixedLabel(this, {}, {360, 240, 1215, 375}, "You", side);
  ui::Label* computer = ui::fixedLabel(this, {}, {360, 960, 1335, 375}, "Computer", side);
  setPlayerLabels(you, computer);
}

}  // namespace games
