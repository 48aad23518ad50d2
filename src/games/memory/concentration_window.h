// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/game_window.h"
#include "games/memory/concentration.h"

namespace ui {
class Label;
}

namespace games {

class CardFace;

// Concentration: turn up two cards at a time to find pairs, alone or with a second player.
class frmConc : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmConc(app::frmMenu& menu);

  const Concentration& game() const { return game_; }
  const ConcTable& table() const { return table_; }

  // Shows the card at position p face up in face slot s (1 or 2), over its back.
  void ShowFace(int p, int s);
  // Both faces go; the picked places stay empty.
  void RemovePair();
  // Both faces go; the picked cards lie face down again.
  void HidePair();

  std::array<CardFace*, 3> shpCard{};    // 1, 2: the faces of the two picks
  std::array<ui::Label*, 3> lblMatch{};  // 1, 2: the pairs of each player, or the guesses

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  void MouseDownTw(int xTw, int yTw) override;
  void paintEvent(QPaintEvent* event) override;
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  QRect cardPlaceTw(int p) const;
  QString cardContents(int p) const;
  void showTitles();
  void describeTable();

  ui::Label* lblP2;  // the second score title: player 2's pairs, or the guesses of one player
  Concentration game_;
  ConcTable table_{0};
};

// Concentration as the menu offers it.
extern const app::GameEntry kConcentrationGame;

}  // namespace games
