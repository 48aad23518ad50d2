// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layouts are written in twips (1/1440 inch); at 96 dpi a logical pixel is 15 twips.
// Qt scales logical pixels on high-density screens, so this is the only conversion.
namespace ui {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int twips(int pixels) {
  return pixels * kTwipsPerPixel;
}

inline QPoint pointTw(int x, int y) {
  return {px(x), px(y)};
}
inline QSize sizeTw(int w, int h) {
  return {px(w), px(h)};
}
inline QRect rectTw(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

}  // namespace ui
