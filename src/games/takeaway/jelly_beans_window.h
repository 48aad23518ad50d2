// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/takeaway/jelly_beans.h"
#include "games/takeaway/take_away_window.h"

class QGroupBox;

namespace games {

class BeanJar;

// Jelly Beans: the sides take turns to remove beans from a jar; who takes the last one loses.
class frmBeans : public TakeAwayWindow {
  Q_OBJECT
 public:
  explicit frmBeans(app::frmMenu& menu);

  const JellyBeans& game() const { return game_; }
  BeanJar* jar = nullptr;

 protected:
  void startGame(const NewGameChoices& choices) override;
  // TakeBeans: the beans leave one by one, the highest slot first.
  MoveStatus playMove(int k) override;
  QString pickName(int k) const override;
  int chooseComputerMove() override { return game_.ComputerMove(random()); }

 private:
  JellyBeans game_;
  QGroupBox* fraBeans;  // holds the buttons that choose how many beans to take
};

// Jelly Beans as the menu offers it.
extern const app::GameEntry kJellyBeansGame;

}  // namespace games
