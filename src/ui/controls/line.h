// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace ui {

// A straight line between two points given in twips, drawn over whatever lies beneath it;
// clicks go through it to what lies below.
class Line : public QWidget {
  Q_OBJECT
 public:
  // `width` in pixels.
  Line(QWidget* parent, const QString& name, const QColor& color, int width);

  void setPointsTw(QPoint from, QPoint to);
  QPoint fromTw() const { return fromTw_; }
  QPoint toTw() const { return toTw_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
  int width_;
  QPoint fromTw_;
  QPoint toTw_;
};

}  // namespace ui
