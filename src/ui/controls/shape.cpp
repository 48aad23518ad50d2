// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/shape.h"

#include <QPainter>

#include "ui/twips.h"

namespace ui {

Shape::Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
             const QColor& border, int borderWidth)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
  setObjectName(QString::fromUtf8(name));
  setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), border_);
  p.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), fill_);
}

}  // namespace ui
