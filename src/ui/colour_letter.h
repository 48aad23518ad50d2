// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QColor>
#include <QPointF>

class QPainter;

namespace ui {

// With shapes as well as colours, a colour that tells things apart also carries a letter, the
// same in every game: R red, Y yellow, B blue, G green, W white, P purple (magenta), A grey,
// Q aqua (cyan), D dark grey. A null letter for any other colour.
QChar colourLetter(const QColor& colour);

// Draws `letter` in bold with its middle at `centre` and its capitals `capHeight` pixels
// high, turned `degrees` counter-clockwise, in black or white: whichever stands out from
// `fill` for every eye, also those that see red as almost black.
void drawColourLetter(QPainter& painter, QChar letter, const QColor& fill, const QPointF& centre,
                      double capHeight, double degrees = 0);

}  // namespace ui
