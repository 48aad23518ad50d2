// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/spin_button.h"

#include <QKeyEvent>
#include <QToolButton>

namespace ui {

namespace {

// Held down, a button repeats after 400 ms and then every 120 ms. No focus, so the focus stays
// with the SpinButton, whose arrow keys spin.
QToolButton* arrow(QWidget* parent, Qt::ArrowType type, const char* name, const QString& spoken) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setArrowType(type);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(400);
  button->setAutoRepeatInterval(120);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(spoken);
  return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(arrow(this, Qt::UpArrow, "up", tr("Up"))),
      down_(arrow(this, Qt::DownArrow, "down", tr("Down"))) {
  setFocusPolicy(Qt::StrongFocus);
  connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
  connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
}

void SpinButton::setOrientation(Qt::Orientation orientation) {
  orientation_ = orientation;
  const bool across = orientation == Qt::Horizontal;
  up_->setArrowType(across ? Qt::RightArrow : Qt::UpArrow);
  down_->setArrowType(across ? Qt::LeftArrow : Qt::DownArrow);
  // Called directly so the arrows are laid out again for the new orientation; the event is not
  // used.
  resizeEvent(nullptr);
}

void SpinButton::resizeEvent(QResizeEvent*) {
  if (orientation_ == Qt::Horizontal) {
    // Horizontally, down (the left arrow) takes the left half and up the right half; vertically,
    // up is on top. With an odd size, the extra pixel goes to the second button.
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
    return;
  }
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      // A key spins only along the control's own axis: Up when vertical, Right when horizontal.
      // When horizontal, Up gives (true)==(false), which is false, so the key is passed to
      // QWidget, which ignores it and lets the parent handle it.
      if ((event->key() == Qt::Key_Up) == (orientation_ == Qt::Vertical)) {
        emit SpinUp();
        break;
      }
      QWidget::keyPressEvent(event);
      break;
    case Qt::Key_Down:
    case Qt::Key_Left:
      if ((event->key() == Qt::Key_Down) == (orientation_ == Qt::Vertical)) {
        emit SpinDown();
        break;
      }
      QWidget::keyPressEvent(event);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace ui
