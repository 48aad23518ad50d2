// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/takeaway/build_a_wall.h"
#include "games/takeaway/take_away_window.h"

class QGroupBox;

namespace games {

class WallArea;

// Build a Wall: the sides take turns to add blocks to a wall; who lays the last one wins.
class frmWall : public TakeAwayWindow {
  Q_OBJECT
 public:
  explicit frmWall(app::frmMenu& menu);

  const BuildAWall& game() const { return game_; }
  WallArea* picBox = nullptr;

 protected:
  void onLoad() override;
  void startGame(const NewGameChoices& choices) override;
  // AddBlocks: each block is laid at once, with a chime played to its end.
  MoveStatus playMove(int k) override;
  QString pickName(int k) const override;
  int chooseComputerMove() override { return game_.ComputerMove(random()); }

 private:
  BuildAWall game_;
  QGroupBox* fraBlocks;  // holds the buttons that choose how many blocks to add
};

// Build a Wall as the menu offers it.
extern const app::GameEntry kBuildAWallGame;

}  // namespace games
