// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

#include "app/game_window.h"
#include "games/board/checkers.h"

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

// Checkers against the computer on the dark squares of an eight by eight board.
//
// A move of yours takes several clicks (a checker, then where it goes, then after a capture
// an answer and perhaps further landing squares), and the computer's move is shown step by
// step with its own words, so this window keeps its own turn flow on the shared frame.
class frmCheck : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmCheck(app::frmMenu& menu);

  const Checkers& game() const { return game_; }
  Checkers& game() { return game_; }

  // What the next click on a square means.
  static constexpr int kChooseChecker = 1;
  static constexpr int kChooseTarget = 2;
  static constexpr int kChooseNextJump = 3;
  // Whether "Jump Again?" waits for an answer.
  static constexpr int kNoQuestion = 0;
  static constexpr int kAsking = 1;
  static constexpr int kAnswered = 2;

  int ClickState = kChooseChecker;
  int AnswerState = kNoQuestion;

  // Indexed by square number (10 × row + column); null off the dark squares.
  std::array<CheckerSquare*, 89> picBox{};
  std::array<ui::Shape*, 32> Shape1{};
  // The key, indexed by piece code 1..4; the squares show the same pictures.
  std::array<ui::SvgPicture*, 5> picCheck{};
  std::array<QPushButton*, 2> cmdAnswer{};

  // The square click handler.
  void SquareClicked(int n);
  // Shows the piece of `code` (0 none) on square n and writes it to the board.
  void ShowPiece(int n, int code);

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  void MouseDownTw(int xTw, int yTw) override;
  bool KeyPreview(QKeyEvent* event) override;

 private:
  void answer(bool yes);
  void ask();
  void refuse();
  // The computer's turn with `intro` ("Turn" when it opens the game, "Move" after yours);
  // true when it ended the game.
  bool computerTurn(const QString& intro);
  void ShowComputerStep(const Checkers::Step& step);
  void blink(int square);
  void describeBoard();

  Checkers game_;
  bool answer_ = false;
  int MovingPiece = Checkers::kYourMan;
  int from_ = 0;
  int JumpSquare = 0;
  QString savedMessage_;
};

}  // namespace games
