// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "games/takeaway/jelly_beans.h"

namespace games {

// The jar of Jelly Beans: seven yellow lines and the beans of slots 1..BeansLeft on the
// window's own background. It covers the window's left part from its top-left corner, so its
// pixels are the window's: a bean leaves the jar as a block of those pixels copied one cell at
// a time up and out through the neck.
class BeanJar : public QWidget {
  Q_OBJECT
 public:
  BeanJar(QWidget* parent, const JellyBeans& game, const QColor& background);

  // The size of one bean's cell in pixels, taken from the jar's lines.
  int CellWidth = 0;
  int CellHeight = 0;

  // The places a bean's block takes on its way out, from its cell to above the window.
  std::vector<QRect> flightPath(int slot) const;

  // Holds the jar as it stands with `beans` beans while the flights of a move run; the drawing
  // is rebuilt from the game again by endFlights.
  void beginFlights(int beans);
  // Moves the bean of `slot` out of the jar, a cell every 0.1 s, with `sound` playing along.
  void FlyBean(int slot, const QByteArray& sound);
  void endFlights();

  // Redraws from the game and tells assistive technology how many beans are left.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawJar(QPainter& painter, int beans) const;
  void DrawBean(QPainter& painter, int slot) const;
  // Copies a block of the held pixels from `from` to `to` (logical pixels).
  void copyBlock(const QRect& from, const QPoint& to);

  const JellyBeans& game_;
  QColor background_;
  QPoint origin_;   // X0, Y0: the left wall's x and the bottom line's y
  QImage surface_;  // the pixels shown while beans fly; null otherwise
};

}  // namespace games
