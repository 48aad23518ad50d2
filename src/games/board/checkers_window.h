// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "games/board/checkers.h"
#include "games/two_sided_window.h"

class QPushButton;

namespace ui {
class Shape;
class SvgPicture;
}  // namespace ui

namespace games {

// A dark square of the board: its colour, the picture of the piece on it, and a click that
// names the square.
class CheckerSquare : public QWidget {
  Q_OBJECT
 public:
  CheckerSquare(QWidget* parent, int square);

  int square() const { return square_; }
  // The resource of the piece shown, empty for none.
  QString picture() const { return picture_; }
  void setPicture(const QString& resource);
  QColor backColor() const { return back_; }
  void setBackColor(const QColor& back);

 signals:
  void clicked(int square);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int square_;
  QString picture_;
  QColor back_;
};

// Checkers against the computer on the dark squares of an eight by eight board, on the
// shared turn flow. A move of yours comes in clicks (a checker, then where it goes, then after
// a capture an answer and perhaps further landing squares), each of which the model answers;
// the window shows them, asks "Jump Again?" with its Yes and No buttons, and shows each step
// of the computer's move by blinking its squares.
class frmCheck : public TwoSidedWindow {
  Q_OBJECT
 public:
  explicit frmCheck(app::frmMenu& menu);

  const Checkers& game() const { return game_; }
  Checkers& game() { return game_; }

  // Shows every square as the model holds it.
  void ShowBoard();

  // Indexed by square number (10 × row + column); null off the dark squares.
  std::array<CheckerSquare*, 89> picBox{};
  std::array<ui::Shape*, 32> Shape1{};
  // The key, indexed by piece code 1..4; the squares show the same pictures.
  std::array<ui::SvgPicture*, 5> picCheck{};
  std::array<QPushButton*, 2> cmdAnswer{};

 protected:
  void onLoad() override;
  void startGame(const NewGameChoices& choices) override;
  // A square number clicked, an answer to the question, or a step of the computer's move.
  MoveStatus playMove(int move) override;
  int chooseComputerMove() override;
  // The computer's first move of a game it begins ends its opening.
  void computerMoving(bool on) override {
    if (!on) opening_ = false;
  }
  void moveRefused() override;
  void onEndGame() override;
  void MouseDownTw(int xTw, int yTw) override;
  bool KeyPreview(QKeyEvent* event) override;
  // The 32 dark squares, named by the piece on each, from the computer's side of the board.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;
  // Up and Down go to the next row on a slant, keeping to the same two columns; Left and Right
  // to the next dark square of the row.
  int cellNeighbour(int index, int key) const override;

 private:
  void answer(bool yes);
  void ask();
  void showYourMove(const Checkers::Step& step);
  void ShowComputerStep(const Checkers::Step& step);
  void blink(int square);
  // Shows the piece the model holds on square n.
  void ShowPiece(int n);
  void describeBoard();

  Checkers game_;
  // The computer is making the first move of a game it begins: its steps are worded as its
  // turn ("Computer's Turn"), every later move's as its move, as the turn texts are.
  bool opening_ = false;
};

// Checkers as the menu offers it.
extern const app::GameEntry kCheckersGame;

}  // namespace games
