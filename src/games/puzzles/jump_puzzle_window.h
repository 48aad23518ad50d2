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
struct FrameColors;
}  // namespace ui

namespace games {

// A hole of a jump puzzle's board, showing a piece, an empty hole or nothing at all.
class HoleImage : public ui::SvgPicture {
  Q_OBJECT
 public:
  // `name` is how the hole is read out, %1 standing for its number: "Star hole %1".
  HoleImage(int index, const QString& name, QWidget* parent);
  int index() const { return index_; }
  const QString& name() const { return name_; }

 signals:
  void clicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  QString name_;
};

// How a jump puzzle's boards look.
struct JumpBoardLook {
  const char* piece;  // picture of a hole with a piece
  const char* empty;  // picture of an empty hole; none: the board shows through
};

// What a jump puzzle's window says of its boards, in that window's own words: each window
// translates its own, as the words around a piece and around a peg need not be the same.
struct JumpBoardWords {
  QString pickPuzzle;  // the message while no puzzle is played: "Pick Puzzle-Click GO"
  QString moveWhich;   // the message asking for a piece to move: "Move Which Peg?"
  QString moveWhere;   // the message asking for the hole it jumps to: "Move Where?"
  QString go;          // the GO/STOP button's name while it starts a puzzle: "GO"
  QString stop;        // and while it stops one: "STOP"
  QString full;        // what a hole holding a piece shows: "Peg"
  QString empty;       // what an empty hole shows: "Empty"
  QString fullCell;    // a hole of the play board by its number: "Hole %1, peg"
  QString emptyCell;   // "Hole %1, empty"
  QString pickedCell;  // the hole whose piece is picked to move: "Hole %1, peg, picked"
};

// A puzzle among the choices: its name as shown, and where its option button stands within the
// frame.
struct JumpChoice {
  QString name;
  QPoint atTw;
};

// The same as a window declares it, its name marked for translation in the window's words.
struct JumpChoiceMark {
  struct {
    const char* source;
    const char* control;
  } name;
  QPoint atTw;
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
                   const JumpBoardLook& look, JumpBoardWords words);

  const JumpBoardWords& words() const { return words_; }
  // `name` reads the hole out, %1 standing for its number.
  void addHole(int index, QPoint atTw, const QString& name);
  void addControlButton(const QRect& placeTw);
  // The frame of the nine puzzle choices, captioned `caption`, the options in the order of the
  // puzzles.
  void addGameChoices(const QRect& placeTw, const ui::FrameColors& colors, const QString& caption,
                      const std::array<JumpChoice, 9>& choices);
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

  // The holes of the play board while they take clicks, numbered as they read.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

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
  JumpBoardWords words_;
  bool run_ = false;
  bool clickFlag_ = false;
  mutable std::vector<int> readingOrder_;
};

}  // namespace games
