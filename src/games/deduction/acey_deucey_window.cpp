// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/acey_deucey_window.h"

#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kRed = vbColor(0x000000FF);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{
      .name = "frmAcey",
      .caption = "Acey Deucey",
      .widthTw = 6960,
      .heightTw = 6360,
      .background = vbColor(0x00FF0000),
      .helpContext = 16,
      .sounds = {"conwin.wav", "wow.wav", "boing.wav", "chimes.wav", "tada.wav"},
      .buttons = app::FrameButtons::Acey};
  s.choiceAtTw = {1320, 5400};
  s.choiceBack = kRed;
  s.message = app::MessageStyle{
      .placeTw = {1200, 120, 4575, 1215}, .back = vbColor(0x00C0FFFF), .fore = vbColor(0x00C00000)};
  return s;
}

}  // namespace

frmAcey::frmAcey(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  Frame1 = ui::panel(this, "Frame1", {360, 1440, 6255, 1335}, kRed);
  const QFont titleFont = ui::font(QStringLiteral("Arial"), 12);
  const ui::LabelLook white{.back = kRed, .fore = vbColor(0x00FFFFFF), .font = titleFont};
  const ui::LabelLook yellow{.back = kRed, .fore = vbColor(0x0000FFFF), .font = titleFont};
  ui::fixedLabel(Frame1, "lblP3", {120, 120, 1335, 375}, "Cards Left", white);
  ui::fixedLabel(Frame1, "lblP1", {1560, 120, 1455, 375}, "Your Bet", yellow);
  ui::fixedLabel(Frame1, "lblP0", {3120, 120, 1455, 375}, "Your Score", yellow);
  ui::fixedLabel(Frame1, "lblP2", {4680, 120, 1455, 375}, "High Score", white);
}

void frmAcey::onLoad() {
  setMessage(QStringLiteral("\r\nClick New Game To Start"));
}

}  // namespace games
