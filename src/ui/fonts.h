// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// Maps the classic family names the layouts use onto metric-compatible free fonts.
void installFontSubstitutions();

// A font of the family at a point size laid out at 96 dpi (pixel size = points × 4 / 3).
QFont font(const QString& family, double points, bool bold = false);

}  // namespace ui
