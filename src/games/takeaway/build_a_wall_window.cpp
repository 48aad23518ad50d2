// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/build_a_wall_window.h"

#include "app/options_dialog.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

app::GameWindowSpec spec() {
  app::GameWindowSpec s{.name = "frmWall",
                        .caption = "Build a Wall",
                        .widthTw = 7020,
                        .heightTw = 4755,
                        .background = vbColor(0x00C0C0C0),
                        .helpContext = 4,
                        .sounds = {"chimes.wav", "uhoh.wav", "tada.wav"}};
  s.choiceAtTw = {4200, 3240};
  s.choiceBack = vbColor(0x00C0C0C0);
  s.message = app::MessageStyle{
      .placeTw = {120, 3360, 1935, 1335}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x000000FF)};
  return s;
}

}  // namespace

frmWall::frmWall(app::frmMenu& menu) : GameWindow(menu, spec()) {
  fraBlocks = ui::captionFrame(this, "fraBlocks", "Blocks to Add", {2160, 3240, 1935, 1455});
  setOptionsDialog([](GameWindow* window) { return new app::optWall(window); });
}

}  // namespace games
