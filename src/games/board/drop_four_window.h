// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <array>
#include <vector>

#include "app/game_window.h"
#include "games/board/drop_four.h"

namespace app {
class Random;
}
namespace ui {
class Line;
class Panel;
class SvgPicture;
}  // namespace ui

namespace games {

// Drop Four: four in a row on an upright grid of seven columns and six rows.
class frmFour : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmFour(app::frmMenu& menu);

  // The human's move: a mouse-down at (x, y) in twips. A click above the grid counts for the
  // column under it.
  void MouseDownTw(int xTw, int yTw);

  // The computer's draws come from the program's generator unless a test gives its own.
  void setRandom(app::Random& random) { random_ = &random; }
  const DropFour& game() const { return game_; }
  // The pieces on show, in the order they were dropped.
  const std::vector<ui::SvgPicture*>& pieces() const { return imgBoard; }

  std::array<ui::Line*, 8> Line1{};  // the vertical grid lines, left to right
  std::array<ui::Line*, 7> Line2{};  // the horizontal grid lines, top to bottom
  ui::Line* linWin = nullptr;        // over the four found
  std::array<ui::SvgPicture*, 2> imgBall{};

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void AddPiece(int column);
  int DropPiece(int column);
  void ComputerMove();
  void ShowWinLine();
  // The end of a game with a result: the line, the end text, then the fanfare.
  void finish();
  void showMessageNow(const QString& text);
  void showTurn();
  void describeBoard();
  bool twoPlayers() const;

  DropFour game_;
  app::Random* random_;
  ui::Panel* fraKey;  // the key to the pieces, with the player labels
  std::vector<ui::SvgPicture*> imgBoard;
  QByteArray uhoh_, pboing_, tada_;
};

}  // namespace games
