// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/jelly_beans_window.h"

#include "app/options_dialog.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

app::GameWindowSpec spec() {
  app::GameWindowSpec s{.name = "frmBeans",
                        .caption = "Jelly Beans",
                        .widthTw = 6135,
                        .heightTw = 4815,
                        .background = vbColor(0x00FF8080),
                        .helpContext = 5,
                        .sounds = {"uhoh.wav", "laser2.wav", "tada.wav"}};
  s.choiceAtTw = {3360, 3240};
  s.choiceBack = vbColor(0x00FF8080);
  s.message = app::MessageStyle{
      .placeTw = {3360, 120, 2655, 1335}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x00FF0000)};
  return s;
}

}  // namespace

frmBeans::frmBeans(app::frmMenu& menu) : GameWindow(menu, spec()) {
  const QColor white = vbColor(0x00FFFFFF);
  fraBeans = ui::captionFrame(this, "fraBeans", "Beans to Remove", {3480, 1560, 2535, 1575},
                              {vbColor(0x00FF0000), white, white});
  setOptionsDialog([](GameWindow* window) { return new app::optBeans(window); });
}

}  // namespace games
