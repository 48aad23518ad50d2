// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace games {

// One of the nine boxes: white, or lit in the flash colour, or showing its item (a shape in a
// colour, or a picture). The drawing is rebuilt from that state at every repaint.
class SimonBox : public QWidget {
  Q_OBJECT
 public:
  SimonBox(int k, QWidget* parent);

  void clearBox(const QColor& back);
  // A shape 1..9 filled with `fill`, with `letter` on it when it is not null.
  void showShape(int shape, const QColor& fill, QChar letter = {});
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
  QChar letter_;
  int picture_ = 0;  // 0: none
};

}  // namespace games
