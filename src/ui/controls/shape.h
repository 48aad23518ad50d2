// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace ui {

// A filled rectangle, or the ellipse that fits in it, with a border drawn inside its edge, as
// behind a message line or as a coloured disc in a key; placed in twips.
class Shape : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Rectangle, Ellipse };

  // `borderWidth` in pixels.
  Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
        const QColor& border, int borderWidth, Kind kind = Kind::Rectangle);

  Kind kind() const { return kind_; }
  QColor fillColor() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
  int borderWidth_;
  Kind kind_;
};

}  // namespace ui
