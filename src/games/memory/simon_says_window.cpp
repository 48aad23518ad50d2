// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_says_window.h"

#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBackground = vbColor(0x00FFFF80);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmSimon",
                          .caption = "Simon Says",
                          .widthTw = 8190,
                          .heightTw = 5910,
                          .background = kBackground,
                          .helpContext = 2,
                          // The end sounds, then the sound of each box 1..9.
                          .sounds = {"tada.wav", "uhoh.wav", "space.wav", "zipecho.wav",
                                     "boing.wav", "pboing1.wav", "chimes.wav", "skrplunk.wav",
                                     "corkpop.wav", "lgbubble.wav", "hibong.wav", "mtlbong.wav"}};
  s.choiceAtTw = {5400, 4320};
  s.choiceBack = kBackground;
  s.message = app::MessageStyle{
      .placeTw = {5520, 120, 2415, 1695}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x000000FF)};
  return s;
}

}  // namespace

frmSimon::frmSimon(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  const QFont titleFont = ui::font(QStringLiteral("Arial"), 15.75);
  const ui::LabelLook score{.back = kBackground,
                            .fore = vbColor(0x00FF0000),
                            .font = titleFont,
                            .alignment = Qt::AlignHCenter};
  ui::LabelLook allTime = score;
  allTime.fore = vbColor(0x00C00000);
  ui::fixedLabel(this, "Label10", {5880, 2040, 855, 375}, "Score", score);
  ui::fixedLabel(this, "Label11", {5280, 2640, 2775, 375}, "Best Score", score);
  ui::fixedLabel(this, "Label12", {5280, 3480, 2775, 375}, "All-Time Best", allTime);
}

}  // namespace games
