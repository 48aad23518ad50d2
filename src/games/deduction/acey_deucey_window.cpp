// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/acey_deucey_window.h"

#include "games/memory/caption_label.h"
#include "ui/controls/label.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kRed = vbColor(0x000000FF);

app::GameWindowSpec spec() {
  app::GameWindowSpec s{.name = "frmAcey",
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

frmAcey::frmAcey(app::frmMenu& menu) : GameWindow(menu, spec()) {
  Frame1 = new ui::Panel(this);
  Frame1->setObjectName("Frame1");
  Frame1->setBackColor(kRed);
  Frame1->setGeometry(ui::rectTw(360, 1440, 6255, 1335));

  const QFont titleFont = ui::font(QStringLiteral("Arial"), 12);
  const CaptionLook white{kRed, vbColor(0x00FFFFFF), titleFont, Qt::AlignLeft};
  const CaptionLook yellow{kRed, vbColor(0x0000FFFF), titleFont, Qt::AlignLeft};
  addCaption(Frame1, "lblP3", {120, 120, 1335, 375}, "Cards Left", white);
  addCaption(Frame1, "lblP1", {1560, 120, 1455, 375}, "Your Bet", yellow);
  addCaption(Frame1, "lblP0", {3120, 120, 1455, 375}, "Your Score", yellow);
  addCaption(Frame1, "lblP2", {4680, 120, 1455, 375}, "High Score", white);
}

void frmAcey::onLoad() {
  setMessage(QStringLiteral("\r\nClick New Game To Start"));
}

}  // namespace games
