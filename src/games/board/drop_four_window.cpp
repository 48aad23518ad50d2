// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/drop_four_window.h"

#include "app/options_dialog.h"
#include "ui/controls/label.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

using ui::rectTw;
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
  fraKey = new ui::Panel(this);
  fraKey->setObjectName("fraChoice1");
  fraKey->setBackColor(vbColor(0x00FF0000));
  fraKey->setGeometry(rectTw(5400, 600, 2655, 1575));
  std::array<ui::Label*, 2> labels{};
  for (int i = 0; i < 2; ++i) {
    auto* label = new ui::Label(fraKey);
    label->setGeometry(rectTw(240, 360 + 600 * i, 1455, 375));
    label->setColors(vbColor(0x00FF0000), vbColor(0x0000FFFF));
    label->setFont(ui::font(QStringLiteral("Arial"), 14.25));
    labels[std::size_t(i)] = label;
  }
  setPlayerLabels(labels[0], labels[1], &app::SettingsRecord::FourPlayers);
  setOptionsDialog([](GameWindow* window) { return new app::optFour(window); });
}

}  // namespace games
