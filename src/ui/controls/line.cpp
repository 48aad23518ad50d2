// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/line.h"

#include <QPainter>

#include "ui/twips.h"

namespace ui {

Line::Line(QWidget* parent, const QString& name, const QColor& color, int width)
    : QWidget(parent), color_(color), width_(width) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPointsTw(QPoint from, QPoint to) {
  fromTw_ = from;
  toTw_ = to;
  // The widget covers the line and half its width around it.
  const int margin = width_ / 2 + 1;
  const QRect box = QRect(pointTw(from.x(), from.y()), pointTw(to.x(), to.y()))
                        .normalized()
                        .adjusted(-margin, -margin, margin, margin);
  setGeometry(box);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, fromTw_.x() != toTw_.x() && fromTw_.y() != toTw_.y());
  // Pixel centres, so a three-pixel line straddles its twips position.
  const QPointF origin = geometry().topLeft();
  const QPointF a = QPointF(pointTw(fromTw_.x(), fromTw_.y())) - origin + QPointF(0.5, 0.5);
  const QPointF b = QPointF(pointTw(toTw_.x(), toTw_.y())) - origin + QPointF(0.5, 0.5);
  p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(a, b);
}

}  // namespace ui
