// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/codebreaker_window.h"

#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBlack = vbColor(0x00000000);
const QColor kYellow = vbColor(0x0000FFFF);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmCode",
                          .caption = "Codebreaker",
                          .widthTw = 8580,
                          .heightTw = 5505,
                          .background = kBlack,
                          .helpContext = 3,
                          .sounds = {"corkpop.wav", "uhoh.wav", "tada.wav"}};
  s.choiceAtTw = {120, 3840};
  s.choiceBack = kBlack;
  s.message = app::MessageStyle{.placeTw = {240, 3480, 2415, 495},
                                .back = kBlack,
                                .fore = vbColor(0x00FFFF00),
                                .fontFamily = "Arial",
                                .fontPoints = 12,
                                .bold = false,
                                .border = false};
  return s;
}

}  // namespace

frmCode::frmCode(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  setFont(ui::font(QStringLiteral("Arial"), 18));
  // The message label reaches down behind the top edge of the button frame.
  fraChoice->raise();

  Frame1 = ui::captionFrame(this, "Frame1", "Colors ", {3000, 3360, 3375, 1935},
                            {.back = kBlack, .caption = kYellow});
  ui::fixedLabel(this, "Label1", {6720, 4320, 1455, 255}, "Solution:",
                 {.back = kBlack,
                  .fore = kYellow,
                  .font = ui::font(QStringLiteral("Arial"), 12, true),
                  .alignment = Qt::AlignHCenter});
}

void frmCode::onLoad() {
  setMessage(app::Settings.CodeRepeat == 1 ? QStringLiteral("Colors Can Repeat")
                                           : QStringLiteral("Colors Cannot Repeat"));
}

}  // namespace games
