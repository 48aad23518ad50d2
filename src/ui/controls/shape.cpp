// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/shape.h"

#include <QPainter>

#include "ui/twips.h"

namespace ui {

Shape::Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
             const QColor& border, int borderWidth, Kind kind)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth), kind_(kind) {
  setObjectName(QString::fromUtf8(name));
  setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (kind_ == Kind::Ellipse) {
    // The pen straddles its path, so the path runs half a border inside the edge.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = borderWidth_ / 2.0;
    p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    p.setBrush(fill_);
    p.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
    return;
  }
  p.fillRect(rect(), border_);
  p.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), fill_);
}

}  // namespace ui
