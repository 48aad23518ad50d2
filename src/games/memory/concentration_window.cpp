// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/concentration_window.h"

#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBackground = vbColor(0x00FFC0FF);

app::GameWindowLayout windowLayout() {
  // The window takes the whole width of the screen when it loads; until then it is just wide
  // enough for the button frame.
  app::GameWindowLayout s{.name = "frmConc",
                          .caption = "Concentration",
                          .widthTw = 8892,
                          .heightTw = 5760,
                          .background = kBackground,
                          .helpContext = 1,
                          .sounds = {"conwin.wav", "boing.wav", "tada.wav"},
                          .placement = app::Placement::FullScreenWidth};
  s.choiceAtTw = {6120, 4200};
  s.choiceBack = kBackground;
  s.message = app::MessageStyle{.placeTw = {3480, 4320, 2295, 1215},
                                .back = vbColor(0x00FFFFFF),
                                .fore = vbColor(0x00C00000)};
  return s;
}

}  // namespace

frmConc::frmConc(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  const ui::LabelLook title{.back = kBackground,
                            .font = ui::font(QStringLiteral("Arial"), 13.5, true),
                            .alignment = Qt::AlignHCenter};
  ui::fixedLabel(this, "lblP1", {360, 4320, 1335, 615}, "Player 1 Matches", title);
  lblP2 = ui::fixedLabel(this, "lblP2", {1920, 4320, 1335, 735}, {}, title);
}

void frmConc::onLoad() {
  lblP2->setText(app::Settings.ConcPlayers == 2 ? QStringLiteral("Player 2 Matches")
                                                : QStringLiteral("\rGuesses"));
}

}  // namespace games
