// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/row_of_five_window.h"

#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmFive",
                          .caption = "Row of Five",
                          .widthTw = 7950,
                          .heightTw = 5190,
                          .background = vbColor(0x00FFFFFF),
                          .helpContext = 8,
                          .sounds = {"uhoh.wav", "zipecho.wav", "tada.wav"}};
  s.choiceAtTw = {5160, 3480};
  s.choiceBack = vbColor(0x00000000);
  s.message = app::MessageStyle{.placeTw = {5280, 1440, 2415, 1455},
                                .back = vbColor(0x0000FFFF),
                                .fore = vbColor(0x00FF0000)};
  s.sides = app::TwoSidedFields{.name = "optFive",
                                .caption = "Row of Five Options",
                                .players = &app::SettingsRecord::FivePlayers,
                                .diff = &app::SettingsRecord::FiveDiff,
                                .first = &app::SettingsRecord::FiveFirst};
  return s;
}

}  // namespace

frmFive::frmFive(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  setPlayerLabels(ui::fixedLabel(this, {}, {5400, 240, 1455, 375}),
                  ui::fixedLabel(this, {}, {5400, 720, 1455, 375}));
}

}  // namespace games
