// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/slider_puzzle_window.h"

#include "games/puzzles/puzzle_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmSPuz",
                          .caption = "Slider Puzzle",
                          .widthTw = 8760,
                          .heightTw = 5745,
                          .background = vbColor(0x00FFC0C0),
                          .helpContext = 11,
                          .sounds = {"wow.wav", "uhoh.wav", "ding.wav", "space.wav"},
                          .buttons = app::FrameButtons::Puzzle};
  s.choiceAtTw = {5520, 4800};
  s.choiceBack = vbColor(0x00FF0000);
  return s;
}

}  // namespace

frmSPuz::frmSPuz(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  const ui::FrameColors colors{vbColor(0x00FF0000), vbColor(0x0000FFFF), vbColor(0x00FFFFFF)};
  fraType = ui::optionFrame(
      this, "fraType", "Puzzle Type", {4800, 1320, 3615, 855}, colors, "optType",
      {{"Numbers", {120, 360}}, {"Letters", {1440, 360}}, {"Picture", {2520, 360}}}, optType);
  fraSize = puzzles::sizeFrame(this, {4920, 2280}, colors, optSize);
  fraDiff = puzzles::difficultyFrame(this, {6720, 2280}, colors, optDiff);
  cmdScramble = puzzles::scrambleButton(this, {960, 5040, 2775, 495});
}

}  // namespace games
