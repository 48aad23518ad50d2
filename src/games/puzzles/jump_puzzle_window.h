// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "app/game_window.h"
#include "games/puzzles/jump_puzzle.h"
#include "ui/controls/svg_picture.h"

class QGroupBox;
class QRadioButton;

namespace ui {
class Button3D;
}

namespace games {

// A hole of a jump puzzle's board, showing a piece, an empty hole or nothing at all.
class HoleImage : public ui::SvgPicture {
  Q_OBJECT
 public:
  HoleImage(int index, const QString& where, QWidget* parent);
  int index() const { return index_; }
  // Which board the hole is on, as its name begins: "Star", "Finished cross".
  const QString& where() const { return where_; }

 signals:
  void clicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  QString where_;
};

// How a jump puzzle's boards look and speak.
struct JumpBoardLook {
  const char* piece;  // picture of a hole with a piece
  const char* empty;  // picture of an empty hole; none: the board shows through
  const char* word;   // what a piece is called in the messages: "Piece", "Peg"
};

// What the star and the cross share: a play board and a finished board of hole pictures, the
// GO/STOP picture button with its own run flag, the puzzle choices, and the two clicks of a
// move with their sounds and messages. Exit leaves the window at any time; the frame's
// running flag is never set.
class JumpPuzzleWindow : public app::GameWindow {
  Q_OBJECT
 public:
  // The holes of the play board by code, and of the finished board by 100 + code.
  std::map<int, HoleImage*> imgPeg;
  ui::Button3D* cmdControl = nullptr;
  QGroupBox* fraGames = nullptr;
  std::array<QRadioButton*, 9> optGame{};

  bool Running() const { return run_; }
  bool TakesClicks() const { return clickFlag_; }
  virtual const JumpPuzzle& puzzle() const = 0;

 protected:
  JumpPuzzleWindow(app::frmMenu& menu, const app::GameWindowLayout& layout,
                   const JumpBoardLook& look);

  void addHole(int index, QPoint atTw, const QString& where);
  void addControlButton(const QRect& placeTw);
  // The choices write `field` when clicked and set the chosen puzzle up.
  void bindGameChoices(std::int16_t app::SettingsRecord::*field);

  virtual JumpPuzzle& play() = 0;
  // The puzzle chosen: its start and goal on the boards.
  virtual void SetUpPuzzle() = 0;
  virtual void onGo() = 0;
  virtual void onStop() = 0;
  virtual void onSolved() = 0;

  void Go();
  void Stop();
  // A click on hole `p`, from the player or from the computer's move.
  void ClickHole(int p);
  // The play board takes clicks, and keys, or no longer does.
  void setClickFlag(bool on);
  // Both boards drawn again from the puzzle.
  void showBoards();
  void showHole(int index);
  QString moveWhich() const;

  // The holes of the play board while they take clicks, numbered as they read.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

  static const QString kPickPuzzle;

 private:
  void controlClicked();
  void holeClicked(int index);
  // The play board's hole codes from the top row down, each row from the left.
  const std::vector<int>& readingOrder() const;
  // A hole's number, 1 up, as the holes read; a finished board's hole has its play hole's.
  int holeNumber(int code) const;
  // "Hole 7, peg": the hole's number as the holes read, and what it holds.
  QString holeName(int code) const;

  JumpBoardLook look_;
  bool run_ = false;
  bool clickFlag_ = false;
  mutable std::vector<int> readingOrder_;
};

}  // namespace games
