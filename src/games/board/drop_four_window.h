// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "games/board/drop_four.h"
#include "games/board/grid_lines.h"
#include "games/two_sided_window.h"

namespace ui {
class Line;
class Panel;
class SvgPicture;
}  // namespace ui

namespace games {

// Drop Four: four in a row on an upright grid of seven columns and six rows.
class frmFour : public TwoSidedWindow {
  Q_OBJECT
 public:
  explicit frmFour(app::frmMenu& menu);

  // The person's move: a mouse-down at (x, y) in twips. A click above the grid counts for the
  // column under it.
  void MouseDownTw(int xTw, int yTw) override;

  const DropFour& game() const { return game_; }
  // The pieces on show, in the order they were dropped.
  const std::vector<ui::SvgPicture*>& pieces() const { return imgBoard; }

  ui::Line* linWin = nullptr;  // over the four found

 protected:
  void onLoad() override;
  void startGame(const NewGameChoices& choices) override;
  // A column: the piece appears above it, pauses, falls row by row and is tested.
  MoveStatus playMove(int column) override;
  int chooseComputerMove() override { return game_.ComputerMove(random()); }
  // The seven columns, named by what they hold from the bottom up.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  void AddPiece(int column);
  int DropPiece(int column);
  void ShowWinLine();
  void describeBoard();
  QString columnContents(int column) const;

  GridLines grid;
  std::array<ui::SvgPicture*, 2> imgBall{};
  DropFour game_;
  ui::Panel* fraKey;  // the key to the pieces, with the player labels
  std::vector<ui::SvgPicture*> imgBoard;
};

// Drop Four as the menu offers it.
extern const app::GameEntry kDropFourGame;

}  // namespace games
