// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QWidget>
#include <array>

#include "app/game_window.h"
#include "games/memory/simon_says.h"

class QPushButton;

namespace app {
class Random;
}
namespace ui {
class Label;
}

namespace games {

// One of the nine boxes: white, or lit in the flash colour, or showing its item (a shape in a
// colour, or a picture). The drawing is rebuilt from that state at every repaint.
class SimonBox : public QWidget {
  Q_OBJECT
 public:
  SimonBox(int k, QWidget* parent);

  void clearBox(const QColor& back);
  // A shape 1..9 filled with `fill`.
  void showShape(int shape, const QColor& fill);
  // A picture 1..9.
  void showPicture(int picture);

  bool lit() const { return back_ != Qt::white; }
  QColor backColor() const { return back_; }
  int shape() const { return shape_; }
  int picture() const { return picture_; }

 signals:
  void clicked(int k);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int k_;
  QColor back_ = Qt::white;
  int shape_ = 0;  // 0: none
  QColor fill_;
  int picture_ = 0;  // 0: none
};

// Simon Says: repeat a growing pattern of flashing boxes; best scores for each number of boxes.
class frmSimon : public app::GameWindow {
  Q_OBJECT
 public:
  explicit frmSimon(app::frmMenu& menu);

  // The draws come from the program's generator unless a test gives its own.
  void setRandom(app::Random& random) { random_ = &random; }
  const SimonSays& game() const { return game_; }

  // A click on box k (1..9).
  void BoxClicked(int k);

  std::array<SimonBox*, 10> picHidden{};  // 1..9
  QPushButton* cmdSee = nullptr;
  std::array<ui::Label*, 3> lblScore{};  // 0 this game, 1 best of the run, 2 all-time
  std::array<ui::Label*, 3> lblName{};   // 1 and 2

 protected:
  void onLoad() override;
  void onNewGame() override;
  void onEndGame() override;

 private:
  void SeePattern();
  void FlashBox(int k);
  void DrawBoxItem(int k);
  void showMessageNow(const QString& text);
  void showBests(int boxes);
  void showBest(int row, const QString& name, int score);

  SimonSays game_;
  int type_ = 0;  // the kind of items of the game on show
  app::Random* random_;
  std::array<QByteArray, 10> boxSound_{};
  QByteArray tada_, uhoh_, space_;
};

}  // namespace games
