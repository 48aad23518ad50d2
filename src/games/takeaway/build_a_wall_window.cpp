// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/build_a_wall_window.h"

#include <QCoreApplication>
#include <QGroupBox>

#include "app/helpers.h"
#include "app/settings.h"
#include "games/takeaway/wall_area.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

constexpr app::GameEntry kBuildAWallGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Build a Wall"),
    .windowName = "frmWall",
    .helpContext = 4,
    .left = 2880,
    .top = 2400,
    .open = &app::openGameWindow<frmWall>};

using ui::vbColor;

namespace {

app::GameWindowLayout windowLayout() {
  // The window is 7020 × 4755 twips on grey, and the window's sounds are named here; this file
  // plays chimes.wav once per block laid.
  app::GameWindowLayout s{.game = &kBuildAWallGame,
                          .widthTw = 7020,
                          .heightTw = 4755,
                          .background = vbColor(0x00C0C0C0),
                          .sounds = {"chimes.wav", "uhoh.wav", "tada.wav"}};
  s.choiceAtTw = {4200, 3240};
  s.choiceBack = vbColor(0x00C0C0C0);
  // The message label stands at the lower left, just left of the "Blocks to Add" frame that begins
  // at x = 2160.
  s.message = app::MessageStyle{
      .placeTw = {120, 3360, 1935, 1335}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x000000FF)};
  // The options dialog for this game reads and writes the WallPlayers, WallDiff and WallFirst
  // fields of the settings record.
  s.sides = app::TwoSidedFields{
      .name = "optWall",
      .caption = QT_TRANSLATE_NOOP("app::OptionsDialog", "Build a Wall Options"),
      .players = &app::SettingsRecord::WallPlayers,
      .diff = &app::SettingsRecord::WallDiff,
      .first = &app::SettingsRecord::WallFirst};
  return s;
}

// The computer's announcement and the result begin on the label's first line.
TurnWords words() {
  // In computerTurn, %1 is the number of blocks the computer is about to add.
  return {.yourTurn = QCoreApplication::translate("games::frmWall", "\rYour Turn", "lblMessage"),
          .playerTurn =
              QCoreApplication::translate("games::frmWall", "\rPlayer %1's Turn", "lblMessage"),
          .computerTurn = QCoreApplication::translate("games::frmWall",
                                                      "Computer's Turn\rAdding %1", "lblMessage"),
          .stopped = QCoreApplication::translate("games::frmWall", "\rGame Over\r", "lblMessage"),
          .over = QCoreApplication::translate("games::frmWall", "Game Over\r", "lblMessage")};
}

}  // namespace

frmWall::frmWall(app::frmMenu& menu) : TakeAwayWindow(menu, windowLayout(), game_, words()) {
  picBox = new WallArea(this, game_);
  fraBlocks = ui::captionFrame(this, "fraBlocks", tr("Blocks to Add", "fraBlocks"),
                               {2160, 3240, 1935, 1455});
  // There are seven buttons, four in the top row and three below, one for each count up to the
  // largest MaxTake of 7; showPickButtons later shows only those up to the game's MaxTake.
  makePickButtons(
      fraBlocks,
      {{120, 360}, {600, 360}, {1080, 360}, {1560, 360}, {360, 960}, {840, 960}, {1320, 960}},
      {255, 375});
}

void frmWall::onLoad() {
  // Before any game starts, a picture is drawn at random so the wall area is not blank; startGame
  // replaces it with the game's own.
  picBox->setPicture(random().below(BuildAWall::kPictures));
}

void frmWall::startGame(const NewGameChoices& choices) {
  picBox->setFocus();
  // NewGame must run first, because it sets MaxTake and picture, which the next two lines read.
  game_.NewGame(choices, random());
  showPickButtons(game_.MaxTake);
  picBox->setPicture(game_.picture);
  picBox->refresh();
}

MoveStatus frmWall::playMove(int k) {
  const BuildAWall::Move added = game_.AddBlocks(k);
  if (added.status != MoveStatus::kPlayed) return added.status;
  picBox->hold(added.cells);
  // One chime per block: adding 3 blocks draws them one at a time in building order and plays
  // three chimes.
  for (int cell : added.cells) {
    picBox->DrawBlock(cell);
    playSound(QStringLiteral("chimes.wav"));
  }
  return added.status;
}

QString frmWall::pickName(int k) const {
  // A single block gets the singular wording; any other count fills %1, e.g. "Add 4 blocks".
  return k == 1 ? tr("Add 1 block") : tr("Add %1 blocks").arg(k);
}

}  // namespace games
