// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace testing_support {

// How many pixels of `area` in `image` are exactly `colour`.
inline int pixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

// A square of `2 * half + 1` pixels around `centre`.
inline QRect around(QPointF centre, int half) {
  const QPoint c = centre.toPoint();
  return {c.x() - half, c.y() - half, 2 * half + 1, 2 * half + 1};
}

}  // namespace testing_support
