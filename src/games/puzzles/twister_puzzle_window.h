// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "app/game_window.h"
#include "games/puzzles/twister_drawing.h"
#include "games/puzzles/twister_puzzle.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace ui {
class Button3D;
class Label;
class Panel;
class SpinButton;
}  // namespace ui

namespace games {

// A black picture box showing a drawing kept beside it, with or without a single line border;
// it reports a press of any button at a place inside the border.
class TwistPicture : public QWidget {
  Q_OBJECT
 public:
  TwistPicture(const QString& name, bool border, QWidget* parent);
  // The drawing area inside the border.
  QSize inner() const;
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }

 signals:
  void pressed(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool border_;
  QImage image_;
};

// Twister Puzzle: turn two-by-two blocks of coloured squares until the pattern is whole again.
class frmTwist : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmTwist(app::frmMenu& menu);

  const TwisterPuzzle& puzzle() const { return puzzle_; }
  const TwistGeometry& geometry() const { return geometry_; }
  const TwistScene& scene() const { return scene_; }
  // Whether a click on the puzzle is taken now: not during a turn nor during the replay.
  bool TakingClicks() const { return takeClicks_; }
  bool Replaying() const { return replaying_; }
  // One tick of the turn's animation.
  void Timer2_Timer();

  std::array<ui::Label*, 3> lblMoves{};
  TwistPicture* picPuzzle = nullptr;
  TwistPicture* picFinished = nullptr;
  ui::Label* lblFinish = nullptr;
  ui::SpinButton* spnGame = nullptr;
  QGroupBox* fraSize = nullptr;
  QGroupBox* fraDiff = nullptr;
  std::array<QRadioButton*, 4> optSize{};
  std::array<QRadioButton*, 4> optDiff{};
  ui::Button3D* cmdScramble = nullptr;
  QPushButton* cmdOK = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  // The pivots while the player turns blocks, each named by the colours of its block; Enter
  // turns the block clockwise as a right click does, the other button's turn with Shift.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  void optSizeClick(int index);
  void optDiffClick(int index);
  void spnGameStep(int step);
  void cmdScrambleClick();
  void picPuzzleMouseDown(Qt::MouseButton button, int x, int y);
  void SetUpPuzzle();
  void StartTurn(const Turn& turn);
  void NextReplayTurn();
  void Finish();
  void Draw();
  void DrawFinished();
  void setOptionsEnabled(bool enabled);
  // The middle of pivot `pivot` in the puzzle picture's pixels, as a click there is given.
  QPoint pivotAt(int pivot) const;
  // A square as read out: its colour, and its letter when the letters are shown.
  QString squareWords(int colour) const;

  ui::Panel* SSPanel1 = nullptr;
  TwisterPuzzle puzzle_;
  PuzzleGrid grid_;
  TwistGeometry geometry_;
  TwistScene scene_;
  QImage buffer_;  // the board drawn in full before it is shown
  // Clicks are held back during a turn and the replay, while the turning block still shows.
  bool takeClicks_ = false;
  bool replaying_ = false;
};

// Twister Puzzle as the menu offers it.
extern const app::GameEntry kTwisterPuzzleGame;

}  // namespace games
