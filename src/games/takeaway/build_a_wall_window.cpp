// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/build_a_wall_window.h"

#include <QGroupBox>

#include "app/helpers.h"
#include "app/options_dialog.h"
#include "app/settings.h"
#include "games/takeaway/wall_area.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

using ui::vbColor;

namespace {

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmWall",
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

// The computer's announcement and the result begin on the label's first line.
constexpr TakeAwayWords kWords{.counting = "Adding",
                               .computerLineBreak = false,
                               .resultLineBreak = false,
                               .refusedSound = "uhoh.wav",
                               .resultSound = "tada.wav"};

}  // namespace

frmWall::frmWall(app::frmMenu& menu) : TakeAwayWindow(menu, windowLayout(), game_, kWords) {
  picBox = new WallArea(this, game_);
  fraBlocks = ui::captionFrame(this, "fraBlocks", "Blocks to Add", {2160, 3240, 1935, 1455});
  makePickButtons(
      fraBlocks,
      {{120, 360}, {600, 360}, {1080, 360}, {1560, 360}, {360, 960}, {840, 960}, {1320, 960}},
      {255, 375});
  setOptionsDialog([](GameWindow* window) { return new app::optWall(window); });
}

void frmWall::onLoad() {
  picBox->setPicture(random().below(BuildAWall::kPictures));
}

void frmWall::onNewGame() {
  picBox->setFocus();
  game_.NewGame(
      readOptions(app::Settings.WallPlayers, app::Settings.WallDiff, app::Settings.WallFirst),
      random());
  showPickButtons(game_.MaxTake);
  picBox->setPicture(game_.picture);
  picBox->refresh();
  startPlay();
}

MoveStatus frmWall::playMove(int k) {
  const BuildAWall::Move added = game_.AddBlocks(k);
  if (added.status != MoveStatus::kPlayed) return added.status;
  picBox->hold(added.cells);
  for (int cell : added.cells) {
    picBox->DrawBlock(cell);
    app::PlayWave(sound(QStringLiteral("chimes.wav")), 0);
  }
  return added.status;
}

}  // namespace games
