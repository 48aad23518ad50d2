// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "games/board/disc_board.h"
#include "games/board/grid_lines.h"
#include "games/board/row_of_five.h"
#include "games/two_sided_window.h"

namespace ui {
class Line;
class Shape;
}  // namespace ui

namespace games {

// Row of Five: five discs in an unbroken line on an open grid of eight by eight cells.
class frmFive : public TwoSidedWindow {
  Q_OBJECT
 public:
  explicit frmFive(app::frmMenu& menu);

  // The person's move: a mouse-down at (x, y) in twips on a cell of the grid.
  void MouseDownTw(int xTw, int yTw) override;

  const RowOfFive& game() const { return game_; }

  ui::Line* linWin = nullptr;  // over five cells of the run found
  std::array<ui::Shape*, 2> Shape1{};

  // A move as one number: 10 × row + column; 0 the computer concedes.
  static int cellMove(int column, int row) { return 10 * row + column; }

 protected:
  void onLoad() override;
  void startGame(const NewGameChoices& choices) override;
  // A cell: the disc goes down with its sound and is tested.
  MoveStatus playMove(int move) override;
  int chooseComputerMove() override;
  void paintEvent(QPaintEvent* event) override;
  // The 64 cells, named by the disc on each.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  void ShowWinLine();
  void describeBoard();

  GridLines grid;
  DiscWords discWords_;
  RowOfFive game_;
};

// Row of Five as the menu offers it.
extern const app::GameEntry kRowOfFiveGame;

}  // namespace games
