// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/peg_puzzle_window.h"

#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kRed = vbColor(0x000000FF);
const QColor kBlue = vbColor(0x00FF0000);
const QColor kWhite = vbColor(0x00FFFFFF);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmPeg",
                          .caption = "Peg Puzzle",
                          .widthTw = 9585,
                          .heightTw = 6735,
                          .background = vbColor(0x00E0E0E0),
                          .helpContext = 14,
                          .sounds = {"boing.wav", "ding.wav", "uhoh.wav", "tada.wav"},
                          .buttons = app::FrameButtons::Plain};
  s.helpTw = {1080, 6000, 1215, 495};
  s.exitTw = {2520, 6000, 1215, 495};
  s.message = app::MessageStyle{.placeTw = {480, 240, 3855, 375},
                                .back = kWhite,
                                .fore = kBlue,
                                .fontFamily = "Arial",
                                .bold = false,
                                .border = false};
  s.seedRandom = false;
  return s;
}

}  // namespace

frmPeg::frmPeg(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  (new ui::Shape(this, "Shape5", {360, 120, 4095, 615}, kWhite, kRed, 3))->lower();
  new ui::Shape(this, "Shape10", {5160, 120, 4095, 615}, kBlue, kRed, 3);
  Label1 = ui::fixedLabel(this, "Label1", {5280, 240, 3855, 375}, "Finished Puzzle:",
                          {.back = kBlue, .fore = kWhite, .alignment = Qt::AlignHCenter});
  fraGames = ui::optionFrame(this, "fraGames", "Puzzle Choices:", {5160, 5520, 4095, 1095},
                             {kBlue, vbColor(0x0000FFFF), kWhite}, "optGame",
                             {{"Diamond", {240, 240}},
                              {"Square", {240, 480}},
                              {"Spotlight", {240, 720}},
                              {"Box", {1560, 240}},
                              {"Pulsar", {1560, 480}},
                              {"Bat", {1560, 720}},
                              {"Star", {2760, 240}},
                              {"Border", {2760, 480}},
                              {"Solo", {2760, 720}}},
                             optGame);
  // The frame behind the Help and Exit buttons, which belong to the window.
  ui::panel(this, "Frame1", {960, 5760, 2895, 855}, kBlue)->lower();
}

}  // namespace games
