// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <cmath>

namespace ui {

void installFontSubstitutions() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
}

QFont font(const QString& family, double points, bool bold) {
  QFont f(family);
  f.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace ui
