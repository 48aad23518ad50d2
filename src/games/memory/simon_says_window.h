// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"
#include "games/memory/simon_box.h"
#include "games/memory/simon_says.h"

class QPushButton;

namespace ui {
class Label;
}

namespace games {

// Simon Says: repeat a growing pattern of flashing boxes; best scores for each number of boxes.
class frmSimon : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmSimon(app::frmMenu& menu);

  const SimonSays& game() const { return game_; }

  // A click on box k (1..9).
  void BoxClicked(int k);

  std::array<SimonBox*, 10> picHidden{};  // 1..9
  QPushButton* cmdSee = nullptr;
  std::array<ui::Label*, 3> lblScore{};  // 0 this game, 1 best of the run, 2 all-time
  std::array<ui::Label*, 3> lblName{};   // 1 and 2

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SeePattern();
  void FlashBox(int k);
  void DrawBoxItem(int k);
  void showBests(int boxes);
  void showBest(int row, const QString& name, int score);

  SimonSays game_;
  int type_ = 0;  // the kind of items of the game on show
};

// Simon Says as the menu offers it.
extern const app::GameEntry kSimonSaysGame;

}  // namespace games
