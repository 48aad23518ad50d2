// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QHash>
#include <QImage>
#include <QPainter>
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

void warmUpFonts() {
  // The faces and sizes of the windows' buttons, messages, labels and option captions.
  struct Face {
    const char* family;
    double points;
    bool bold;
  };
  static constexpr Face faces[] = {
      {"MS Sans Serif", 8.25, true},
      {"MS Sans Serif", 9.75, false},
      {"MS Sans Serif", 9.75, true},
      {"Times New Roman", 14.25, true},
      {"Times New Roman", 12, false},
      {"Arial", 14.25, false},
      {"Arial", 12, true},
  };
  QImage image(160, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const Face& face : faces) {
    painter.setFont(font(QString::fromLatin1(face.family), face.points, face.bold));
    painter.drawText(2, 24, QStringLiteral("Your Turn! 0123456789"));
  }
}

}  // namespace ui
