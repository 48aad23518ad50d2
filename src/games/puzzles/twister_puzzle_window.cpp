// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/twister_puzzle_window.h"

#include "games/puzzles/puzzle_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kAqua = vbColor(0x00FFFF00);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmTwist",
                          .caption = "Twister Puzzle",
                          .widthTw = 9480,
                          .heightTw = 6495,
                          .background = kAqua,
                          .helpContext = 12,
                          .sounds = {"tada.wav", "uhoh.wav", "move.wav", "space.wav"},
                          .buttons = app::FrameButtons::Puzzle};
  s.choiceAtTw = {6600, 5160};
  s.choiceBack = vbColor(0x00000000);
  return s;
}

}  // namespace

frmTwist::frmTwist(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  lblFinish = ui::fixedLabel(this, "lblFinish", {6120, 555, 1455, 855}, "Finished Puzzle:",
                             {.back = kAqua,
                              .fore = vbColor(0x00000000),
                              .font = ui::font(QStringLiteral("Arial"), 15.75),
                              .alignment = Qt::AlignHCenter});
  const ui::FrameColors colors{vbColor(0x00000000), vbColor(0x0000FFFF), vbColor(0x00FFFFFF)};
  fraSize = puzzles::sizeFrame(this, {6120, 2400}, colors, optSize);
  fraDiff = puzzles::difficultyFrame(this, {7800, 2400}, colors, optDiff);
  cmdScramble = puzzles::scrambleButton(this, {6480, 4560, 2535, 495});
}

}  // namespace games
