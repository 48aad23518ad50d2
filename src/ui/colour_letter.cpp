// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colour_letter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "ui/fonts.h"
#include "ui/palette.h"

namespace ui {

namespace {

struct Entry {
  std::uint32_t bgr;
  char letter;
  bool whiteInk;  // on red, which some eyes see as near black, and on blue
};
constexpr std::array<Entry, 9> kLetters{{
    {0x000000FF, 'R', true},
    {0x0000FFFF, 'Y', false},
    {0x00FF0000, 'B', true},
    {0x0000FF00, 'G', false},
    {0x00FFFFFF, 'W', false},
    {0x00FF00FF, 'P', false},
    {0x00C0C0C0, 'A', false},
    {0x00FFFF00, 'Q', false},
    {0x00808080, 'D', false},
}};

const Entry* find(const QColor& colour) {
  for (const Entry& e : kLetters)
    if (vbColor(e.bgr) == colour) return &e;
  return nullptr;
}

}  // namespace

QChar colourLetter(const QColor& colour) {
  const Entry* e = find(colour);
  return e ? QChar::fromLatin1(e->letter) : QChar();
}

void drawColourLetter(QPainter& painter, QChar letter, const QColor& fill, const QPointF& centre,
                      double capHeight, double degrees) {
  const Entry* e = find(fill);
  const bool white = e ? e->whiteInk : fill.lightnessF() < 0.5;
  QFont font = ui::font(QStringLiteral("Arial"), 10, true);
  // A capital takes about seven tenths of the font's pixel size.
  font.setPixelSize(std::max(1, qRound(capHeight / 0.72)));
  QPainterPath path;
  path.addText(0, 0, font, QString(letter));
  // Set on the middle of its capitals, whatever the letter's width or a tail below the line.
  const double cap = QFontMetricsF(font).capHeight();
  path.translate(-path.boundingRect().center().x(), cap / 2);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  painter.rotate(-degrees);
  painter.setPen(Qt::NoPen);
  painter.setBrush(white ? Qt::white : Qt::black);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace ui
