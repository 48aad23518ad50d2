// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"
#include "games/deduction/codebreaker.h"

class QGroupBox;
class QPainter;

namespace ui {
class Button3D;
class Label;
class Shape;
}  // namespace ui

namespace games {

// Codebreaker: find the hidden code of coloured pegs from the counts each guess earns.
class frmCode : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmCode(app::frmMenu& menu);

  const Codebreaker& game() const { return game_; }

  // Puts colour i (1..8) into the next position of the open row: a click on its box or its key.
  void EnterColor(int i);
  void EraseGuess();

  std::array<ui::Shape*, Codebreaker::kRows + 2> shpGuess{};    // 1..20 the guesses, 21 the code
  ui::Shape* shpBack = nullptr;                                 // the cover over the code
  std::array<ui::Label*, Codebreaker::kColors + 1> lblColor{};  // 1..8
  std::array<ui::Label*, Codebreaker::kColors + 1> lblName{};   // 1..8
  ui::Button3D* cmdErase = nullptr;

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  bool KeyPreview(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  void DrawGuessPeg(QPainter& p, int row, int pos, int colour) const;
  void DrawCounts(QPainter& p, int row, CodeScore counts) const;
  void showColors(int colors);
  void showRepeatMessage(bool repeat);
  void describeBoard();

  QGroupBox* Frame1;  // the colours to choose from
  Codebreaker game_;
  bool dealt_ = false;      // a game has been started in this window
  bool codeShown_ = false;  // the cover is off and the code drawn
};

// Codebreaker as the menu offers it.
extern const app::GameEntry kCodebreakerGame;

}  // namespace games
