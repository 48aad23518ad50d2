// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "games/puzzles/jump_puzzle_window.h"
#include "games/puzzles/star_puzzle.h"

class QCheckBox;

namespace ui {
class Button3D;
class Label;
class Line;
class Panel;
class Shape;
class SvgPicture;
}  // namespace ui

namespace games {

// Star Puzzle: jump pieces along the lines of a six-pointed star until the goal pattern is left.
// The computer can show a stored solution one move at a time.
class frmstar : public JumpPuzzleWindow {
  Q_OBJECT
 public:
  explicit frmstar(app::frmMenu& menu);

  const JumpPuzzle& puzzle() const override { return game_.Play(); }
  const StarPuzzle& game() const { return game_; }

  ui::Shape* Shape10 = nullptr;
  ui::Label* Label1 = nullptr;  // "Finished Puzzle:"
  ui::Panel* pnlSolve = nullptr;
  QCheckBox* chkSolve = nullptr;
  ui::Button3D* cmdNext = nullptr;
  ui::Label* lblMove = nullptr;
  ui::SvgPicture* picArrow = nullptr;
  std::array<ui::Line*, 18> Line1{};

 protected:
  void onLoad() override;
  JumpPuzzle& play() override { return game_.Play(); }
  void SetUpPuzzle() override;
  void onGo() override;
  void onStop() override;
  void onSolved() override;

 private:
  // The words of the boards, as this window says them.
  static JumpBoardWords boardWords();
  void ComputerMove();
  void pointAt(int hole);

  StarPuzzle game_;
};

// Star Puzzle as the menu offers it.
extern const app::GameEntry kStarPuzzleGame;

}  // namespace games
