// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "app/game_window.h"
#include "games/puzzles/slider_puzzle.h"
#include "ui/picture_file.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace ui {
class Button3D;
class Label;
class Shape;
}  // namespace ui

namespace games {

// A picture box that shows one face, or black when it holds none (the hole), inside a single
// line border; it reports a mouse-down of any button.
class SliderPiece : public QWidget {
  Q_OBJECT
 public:
  SliderPiece(int index, QWidget* parent);
  void setFace(const QImage& face);
  const QImage& face() const { return face_; }

 signals:
  void pressed(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int index_;
  QImage face_;
};

// The finished puzzle: the whole drawing the faces are cut from, stretched to the box.
class SliderArea : public QWidget {
  Q_OBJECT
 public:
  explicit SliderArea(QWidget* parent);
  void setDrawing(const QImage& drawing);
  const QImage& drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage drawing_;
};

// Slider Puzzle: slide the pieces of a scrambled picture, word or number square back in order.
class frmSPuz : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmSPuz(app::frmMenu& menu);

  const SliderPuzzle& puzzle() const { return puzzle_; }
  // The tile whose face position p shows; 0 for none (the hole).
  int FaceAt(int p) const { return shown_[std::size_t(p)]; }
  const PieceSize& Piece() const { return piece_; }
  // One tick of the replay timer.
  void Timer1_Timer();

  ui::Button3D* cmdScramble = nullptr;
  QPushButton* cmdOK = nullptr;
  QGroupBox* fraType = nullptr;
  QGroupBox* fraSize = nullptr;
  QGroupBox* fraDiff = nullptr;
  std::array<QRadioButton*, 3> optType{};
  std::array<QRadioButton*, 4> optSize{};
  std::array<QRadioButton*, 4> optDiff{};
  std::array<SliderPiece*, 17> picPiece{};
  SliderArea* picPuzzle = nullptr;
  ui::Shape* Shape1 = nullptr;
  ui::Label* lblFinish = nullptr;
  ui::Label* lblPuzzle = nullptr;
  std::array<ui::Label*, 2> lblMoves{};
  QComboBox* cboFiles = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;
  // The places on the board while the pieces slide, each named by what it shows.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  void optSizeClick(int index);
  void optTypeClick(int index);
  void cboFilesClick();
  void cmdScrambleClick();
  void picPieceMouseDown(int q);
  void StartReplay();
  void ShowWhole();
  void SizeArea();
  void DrawArea();
  void placeArea(int leftTw);
  void applySlide(const Slide& slide, bool repaintNow);
  void showFace(int p, int tile);
  QImage FaceOf(int tile) const;
  QString FaceName(int tile) const;
  // What tile `tile` shows, in words: "number 12", "letter C", "top left of the Balloon".
  QString FaceWords(int tile) const;
  // The picture's name as a person says it: "Balloon" for BALLOON.
  QString pictureName() const;

  ui::Shape* shpFinish = nullptr;
  SliderPuzzle puzzle_;
  PuzzleGrid grid_;
  PieceSize piece_{964, 964, 64, 64};
  int type_ = 0;
  ui::PictureFile pichide_;  // the picture last chosen
  std::array<int, 17> shown_{};
};

// Slider Puzzle as the menu offers it.
extern const app::GameEntry kSliderPuzzleGame;

}  // namespace games
