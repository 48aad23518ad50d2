// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

namespace ui {

// A pair of arrow buttons, one above the other, that step a value up or down; laid side by side
// the left one steps down and the right one up. Holding a button down repeats its step; the
// arrow keys along its length step too while it has the focus.
class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(QWidget* parent = nullptr);

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  void setOrientation(Qt::Orientation orientation);

 signals:
  void SpinUp();
  void SpinDown();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  Qt::Orientation orientation_ = Qt::Vertical;
};

}  // namespace ui
