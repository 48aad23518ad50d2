// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "games/board/disc_board.h"
#include "games/board/grid_lines.h"
#include "games/board/reverse.h"
#include "games/two_sided_window.h"

class QAbstractButton;

namespace ui {
class Label;
class Shape;
}  // namespace ui

namespace games {

// Reverse: discs placed to enclose the other side's discs, which then turn over.
class frmRev : public TwoSidedWindow {
  Q_OBJECT
 public:
  explicit frmRev(app::frmMenu& menu);

  // The person's move: a mouse-down at (x, y) in twips on a cell of the board.
  void MouseDownTw(int xTw, int yTw) override;

  const Reverse& game() const { return game_; }

  // A move as one number: 10 × row + column; kPass a pass.
  static constexpr int kPass = 0;
  static int cellMove(int row, int column) { return 10 * row + column; }

  std::array<ui::Shape*, 2> Shape1{};
  std::array<ui::Label*, 3> lblScore{};  // each side's disc count, by side 1 and 2
  QAbstractButton* cmdPass = nullptr;

 protected:
  void onLoad() override;
  void startGame(const NewGameChoices& choices) override;
  // A cell or a pass for the side to move: the disc goes down and the enclosed discs turn.
  MoveStatus playMove(int move) override;
  int chooseComputerMove() override;
  void computerMoving(bool on) override;
  void onEndGame() override;
  void paintEvent(QPaintEvent* event) override;
  // The 64 cells, named by the disc shown on each.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  void passClicked();
  void showScores();
  void describeBoard();
  // What a cell shows: the model, less the starting discs not yet put down, plus the
  // computer's disc waiting to turn its lines.
  int shownAt(int column, int row) const;

  GridLines grid;
  DiscWords discWords_;
  Reverse game_;
  int startDiscsShown_ = 4;
  Reverse::Cell pending_{};
  // The computer's first move of a game it begins sounds before its disc shows.
  bool opening_ = false;
  // Pass had the keyboard's focus when the computer's move hid it.
  bool passHadFocus_ = false;
};

// Reverse as the menu offers it.
extern const app::GameEntry kReverseGame;

}  // namespace games
