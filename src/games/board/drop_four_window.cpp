// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/drop_four_window.h"

#include "app/options_dialog.h"
#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

app::GameWindowSpec spec() {
  app::GameWindowSpec s{.name = "frmFour",
                        .caption = "Drop Four",
                        .widthTw = 8235,
                        .heightTw = 5190,
                        .background = vbColor(0x00FFFF00),
                        .helpContext = 7,
                        .sounds = {"uhoh.wav", "pboing1.wav", "tada.wav"}};
  s.choiceAtTw = {5400, 3600};
  s.choiceBack = vbColor(0x00FF0000);
  s.message = app::MessageStyle{.placeTw = {5520, 2280, 2295, 1215},
                                .back = vbColor(0x00FFFFFF),
                                .fore = vbColor(0x00FF0000)};
  return s;
}

}  // namespace

frmFour::frmFour(app::frmMenu& menu) : GameWindow(menu, spec()) {
  fraKey = ui::panel(this, "fraChoice1", {5400, 600, 2655, 1575}, vbColor(0x00FF0000));
  const ui::LabelLook side{.back = vbColor(0x00FF0000), .fore = vbColor(0x0000FFFF)};
  ui::Label* first = ui::fixedLabel(fraKey, {}, {240, 360, 1455, 375}, {}, side);
  ui::Label* second = ui::fixedLabel(fraKey, {}, {240, 960, 1455, 375}, {}, side);
  setPlayerLabels(first, second, &app::SettingsRecord::FourPlayers);
  setOptionsDialog([](GameWindow* window) { return new app::optFour(window); });
}

}  // namespace games
