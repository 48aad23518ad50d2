// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/star_puzzle_window.h"

#include <QCheckBox>

#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

using ui::rectTw;
using ui::vbColor;

namespace {

const QColor kRed = vbColor(0x000000FF);
const QColor kYellow = vbColor(0x0000FFFF);
const QColor kBlue = vbColor(0x00FF0000);
const QColor kWhite = vbColor(0x00FFFFFF);

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmstar",
                          .caption = "Star Puzzle",
                          .widthTw = 8595,
                          .heightTw = 6300,
                          .background = kWhite,
                          .helpContext = 13,
                          .sounds = {"boing.wav", "ding.wav", "uhoh.wav", "tada.wav"},
                          .buttons = app::FrameButtons::Plain};
  s.helpTw = {840, 5520, 1095, 495};
  s.exitTw = {2160, 5520, 1095, 495};
  s.message = app::MessageStyle{.placeTw = {240, 240, 3615, 375},
                                .back = kYellow,
                                .fore = kRed,
                                .fontFamily = "Arial",
                                .bold = false,
                                .border = false};
  s.seedRandom = false;
  return s;
}

}  // namespace

frmstar::frmstar(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  (new ui::Shape(this, "Shape5", {120, 120, 3855, 615}, kYellow, kBlue, 3))->lower();
  new ui::Shape(this, "Shape10", {4560, 120, 3855, 615}, kRed, kBlue, 3);
  Label1 = ui::fixedLabel(this, "Label1", {4680, 240, 3615, 375}, "Finished Puzzle:",
                          {.back = kRed, .fore = kYellow, .alignment = Qt::AlignHCenter});

  pnlSolve = ui::panel(this, "pnlSolve", {3720, 840, 2175, 615});
  chkSolve = new QCheckBox(QStringLiteral("Computer Solve?"), pnlSolve);
  chkSolve->setObjectName("chkSolve");
  chkSolve->setGeometry(rectTw(120, 120, 1935, 375));
  chkSolve->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75));
  QPalette pal = chkSolve->palette();
  pal.setColor(QPalette::Window, kBlue);
  pal.setColor(QPalette::Button, kBlue);
  pal.setColor(QPalette::WindowText, kWhite);
  chkSolve->setPalette(pal);
  chkSolve->setAutoFillBackground(true);

  fraGames = ui::optionFrame(this, "fraGames", "Puzzle Choices:", {4560, 5040, 3855, 1095},
                             {kRed, kYellow, kWhite}, "optGame",
                             {{"Solo", {240, 240}},
                              {"Negative", {240, 480}},
                              {"Alone", {240, 720}},
                              {"Star", {1440, 480}},
                              {"Flip", {1440, 240}},
                              {"Points", {1440, 720}},
                              {"Triangle", {2520, 240}},
                              {"Car", {2520, 480}},
                              {"Free Play", {2520, 720}}},
                             optGame);
  // The frame behind the Help and Exit buttons, which belong to the window.
  ui::panel(this, "Frame1", {720, 5280, 2655, 855}, kRed)->lower();
}

}  // namespace games
