// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/puzzles/jump_puzzle_window.h"
#include "games/puzzles/peg_puzzle.h"

namespace ui {
class Label;
}

namespace games {

// Peg Puzzle: peg solitaire on a cross of 33 holes, played towards one of nine final patterns.
class frmPeg : public JumpPuzzleWindow {
  Q_OBJECT
 public:
  explicit frmPeg(app::frmMenu& menu);

  const JumpPuzzle& puzzle() const override { return game_.Play(); }

  ui::Label* Label1 = nullptr;  // "Finished Puzzle:"

 protected:
  void onLoad() override;
  JumpPuzzle& play() override { return game_.Play(); }
  void SetUpPuzzle() override;
  void onGo() override;
  void onStop() override {}
  void onSolved() override;

 private:
  // The words of the boards, as this window says them.
  static JumpBoardWords boardWords();

  PegPuzzle game_;
};

// Peg Puzzle as the menu offers it.
extern const app::GameEntry kPegPuzzleGame;

}  // namespace games
