// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palette.h"

#include <array>

namespace ui {

// Red from the low byte, blue from the third; the top byte is dropped, so 0xFF is pure red.
QColor vbColor(std::uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor qbColor(int n) {
  static constexpr std::array<QRgb, 16> kPalette = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  // Only the low four bits count: 17 picks entry 1.
  return QColor(kPalette[static_cast<std::size_t>(n & 15)]);
}

}  // namespace ui
