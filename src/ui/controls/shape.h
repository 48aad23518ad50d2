// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace ui {

// A rectangle, or the ellipse that fits in it, with a border drawn inside its edge, as behind
// a message line, around a row of a board or as a coloured disc in a key; placed in twips. A
// rectangle may have rounded corners, a hatch over its fill, or no fill at all, and then shows
// what lies behind it.
class Shape : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Rectangle, Ellipse };

  // `borderWidth` in pixels; an invalid `fill` leaves the inside transparent.
  Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
        const QColor& border, int borderWidth, Kind kind = Kind::Rectangle);

  Kind kind() const { return kind_; }
  QColor fillColor() const { return fill_; }
  // A new back colour, shown at the next paint (repaint() for at once), as a bowl that flashes.
  void setFillColor(const QColor& fill);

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
  Kind kind_;
};

}  // namespace ui
