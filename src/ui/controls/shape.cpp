// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/shape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/twips.h"

namespace ui {

Shape::Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
             const QColor& border, int borderWidth, Kind kind)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth), kind_(kind) {
  // The place is given in twips and converted once, here, with rectTw; later changes to the shape
  // do not move it.
  setObjectName(QString::fromUtf8(name));
  setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
}

void Shape::setFillColor(const QColor& fill) {
  fill_ = fill;
  update();
}

void Shape::setRounded(bool rounded) {
  rounded_ = rounded;
  update();
}

void Shape::setHatch(Qt::BrushStyle style, const QColor& color) {
  hatch_ = style;
  hatchColor_ = color;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (kind_ == Kind::Ellipse) {
    // The pen straddles its path, so the path runs half a border inside the edge.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = borderWidth_ / 2.0;
    // A zero border width draws no pen at all rather than a hairline.
    p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    p.setBrush(fill_);
    p.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
    return;
  }
  if (!rounded_) {
    if (fill_.isValid()) {
      // The border colour fills the whole rectangle, then the fill covers all but a band inside
      // the edge. For example, a 20×10 shape with a 3-pixel border gets a 14×4 fill.
      p.fillRect(rect(), border_);
      p.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), fill_);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(border_);
      // The inner rectangle cuts a hole in the path, so only the border ring is painted and the
      // middle stays transparent.
      QPainterPath frame;
      frame.addRect(rect());
      frame.addRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_));
      p.drawPath(frame);
    }
    if (hatch_ != Qt::NoBrush) {
      // The hatch covers only the inside, never the border.
      p.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_),
                 QBrush(hatchColor_, hatch_));
    }
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  const double half = borderWidth_ / 2.0;
  const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
  // The pen is centred on an edge half a border in, so the whole border lies inside the widget.
  // The radius is a quarter of the shorter side: a 40×20 shape with a 2-pixel border gets an edge
  // of 38×18 and a radius of 4.5. The border is drawn last, so it covers the ends of the hatch.
  const double radius = std::min(edge.width(), edge.height()) / 4;
  p.setPen(Qt::NoPen);
  if (fill_.isValid()) {
    p.setBrush(fill_);
    p.drawRoundedRect(edge, radius, radius);
  }
  if (hatch_ != Qt::NoBrush) {
    p.setBrush(QBrush(hatchColor_, hatch_));
    p.drawRoundedRect(edge, radius, radius);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(border_, borderWidth_));
  p.drawRoundedRect(edge, radius, radius);
}

}  // namespace ui
