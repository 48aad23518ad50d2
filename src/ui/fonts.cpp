// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QHash>
#include <QStringList>
#include <cmath>

namespace ui {

namespace {

// The free font drawn for each classic family name. Given as a family list on each font
// rather than as global substitutions, so nothing loads the font database before the first
// text is drawn.
QStringList families(const QString& family) {
  static const QHash<QString, QString> substitutes = {
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
  };
  const auto it = substitutes.constFind(family);
  return it == substitutes.constEnd() ? QStringList{family} : QStringList{*it, family};
}

}  // namespace

QFont font(const QString& family, double points, bool bold) {
  QFont f;
  f.setFamilies(families(family));
  f.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace ui
