// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// A font of the family at a point size laid out at 96 dpi (pixel size = points × 4 / 3).
// The classic family names the layouts use ("Arial", "MS Sans Serif", "Times New Roman",
// "Comic Sans MS") are drawn with metric-compatible free fonts.
QFont font(const QString& family, double points, bool bold = false);

// Draws a line in each face the windows use, out of sight, so that finding and opening the
// font files is done before the first window needs them rather than while it draws.
void warmUpFonts();

}  // namespace ui
