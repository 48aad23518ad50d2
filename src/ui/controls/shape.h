// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace ui {

// A filled rectangle with a border drawn inside its edge, as behind a message line; placed in
// twips.
class Shape : public QWidget {
  Q_OBJECT
 public:
  Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
        const QColor& border, int borderWidth);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
  int borderWidth_;
};

}  // namespace ui
