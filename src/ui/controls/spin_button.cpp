// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/spin_button.h"

#include <QKeyEvent>
#include <QToolButton>

namespace ui {

namespace {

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
      up_(arrow(this, Qt::UpArrow, "up", QStringLiteral("Up"))),
      down_(arrow(this, Qt::DownArrow, "down", QStringLiteral("Down"))) {
  setFocusPolicy(Qt::StrongFocus);
  connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
  connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
}

void SpinButton::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      emit SpinUp();
      break;
    case Qt::Key_Down:
      emit SpinDown();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace ui
