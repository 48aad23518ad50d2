// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/codebreaker_window.h"

#include <QGroupBox>

#include "games/memory/caption_label.h"
#include "ui/controls/label.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBlack = vbColor(0x00000000);
const QColor kYellow = vbColor(0x0000FFFF);

app::GameWindowSpec spec() {
  app::GameWindowSpec s{.name = "frmCode",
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

frmCode::frmCode(app::frmMenu& menu) : GameWindow(menu, spec()) {
  setFont(ui::font(QStringLiteral("Arial"), 18));
  // The message label reaches down behind the top edge of the button frame.
  fraChoice->raise();

  Frame1 = new QGroupBox(QStringLiteral("Colors "), this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(ui::rectTw(3000, 3360, 3375, 1935));
  Frame1->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  QPalette pal = Frame1->palette();
  pal.setColor(QPalette::Window, kBlack);
  pal.setColor(QPalette::WindowText, kYellow);
  Frame1->setPalette(pal);
  Frame1->setAutoFillBackground(true);

  addCaption(this, "Label1", {6720, 4320, 1455, 255},
             "Solution:", {kBlack, kYellow, ui::font(QStringLiteral("Arial"), 12, true)});
}

void frmCode::onLoad() {
  setMessage(app::Settings.CodeRepeat == 1 ? QStringLiteral("Colors Can Repeat")
                                           : QStringLiteral("Colors Cannot Repeat"));
}

}  // namespace games
