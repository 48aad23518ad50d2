// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

namespace ui {

// A colour written as 0x00BBGGRR: blue in the high byte.
QColor vbColor(std::uint32_t bgr);

// The classic sixteen-colour palette: 0 black .. 7 light grey, 8 dark grey .. 15 white.
QColor qbColor(int n);

}  // namespace ui
