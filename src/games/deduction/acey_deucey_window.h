// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"
#include "games/deduction/acey_deucey.h"

class QPushButton;
class QScrollBar;

namespace ui {
class Label;
class Panel;
}  // namespace ui

namespace games {

class CardFace;

// Acey Deucey: bet whether the hidden middle card falls between the two open cards.
class frmAcey : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmAcey(app::frmMenu& menu);

  const AceyDeucey& game() const { return game_; }

  // Deals the next hand: the two open cards up, the middle one face down.
  void DealHand();
  // Turns card `card` face up in slot 0 (middle), 1 (left) or 2 (right).
  void ShowCard(int card, int slot);

  std::array<CardFace*, 3> shpBack{};  // 0 middle, 1 left, 2 right
  std::array<CardFace*, 2> Image1{};   // the two cards that decorate the title
  QPushButton* cmdDeal = nullptr;
  QPushButton* cmdReset = nullptr;
  QScrollBar* hsbBet = nullptr;
  ui::Label* lblCards = nullptr;
  ui::Label* lblBet = nullptr;
  ui::Label* lblScore = nullptr;
  ui::Label* lblHigh = nullptr;

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  void MouseDownTw(int xTw, int yTw) override;
  void changeEvent(QEvent* event) override;
  bool KeyPreview(QKeyEvent* event) override;
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  void SettleBet();
  void describeTable();

  ui::Panel* Frame1;  // the counts: cards left, the bet, the score and the high score
  AceyDeucey game_;
  AceyDeucey::End end_ = AceyDeucey::End::None;  // why the game ended, for its last message
};

// Acey Deucey as the menu offers it.
extern const app::GameEntry kAceyDeuceyGame;

}  // namespace games
