// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace ui {

// A rectangle with a border drawn inside its edge, as behind a message line or around a row of
// a board; placed in twips. It may have rounded corners, a hatch over its fill, or no fill at
// all, and then shows what lies behind it.
class Shape : public QWidget {
  Q_OBJECT
 public:
  // An invalid `fill` leaves the inside transparent.
  Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
        const QColor& border, int borderWidth);

  void setRounded(bool rounded);
  // Lines of `style` (a hatch such as Qt::DiagCrossPattern) drawn over the fill.
  void setHatch(Qt::BrushStyle style, const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
  int borderWidth_;
  bool rounded_ = false;
  Qt::BrushStyle hatch_ = Qt::NoBrush;
  QColor hatchColor_;
};

}  // namespace ui
