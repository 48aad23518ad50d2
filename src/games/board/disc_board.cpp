// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/disc_board.h"

#include <QPainter>
#include <QStringList>
#include <QWidget>

#include "ui/controls/shape.h"
#include "ui/twips.h"

namespace games {

namespace {

// Outline width handed to each key circle that `discKey` makes.
constexpr int kKeyBorder = 2;

}  // namespace

// `column` and `row` count from 1 while `grid.x`/`grid.y` take 0-based offsets; `side` must be 1
// or 2, since it indexes `look.sides` at `side - 1`.
void drawDisc(QPainter& painter, const BoardGrid& grid, const DiscLook& look, int column, int row,
              int side) {
  // Drawn in twips, so the circles keep their size on any screen.
  const QPointF centre(grid.x(column - 1) + grid.cell / 2.0, grid.y(row - 1) + grid.cell / 2.0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // After this scale, coordinates are twips, so a 600-twip cell with `ringRadius` 0.45 gives a
  // 270-twip ring.
  painter.scale(1.0 / ui::kTwipsPerPixel, 1.0 / ui::kTwipsPerPixel);
  // Width 0 is a cosmetic pen, one pixel wide at any scale.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(look.ring);
  painter.drawEllipse(centre, look.ringRadius * grid.cell, look.ringRadius * grid.cell);
  painter.setBrush(look.sides[std::size_t(side - 1)]);
  painter.drawEllipse(centre, look.discRadius * grid.cell, look.discRadius * grid.cell);
  // Restoring drops the scale and brush, so the next disc drawn on the same painter starts
  // unscaled.
  painter.restore();
}

void paintDiscs(QWidget& surface, const BoardGrid& grid, const DiscLook& look, const CellAt& at) {
  QPainter painter(&surface);
  // Cells holding anything other than 1 or 2 are skipped.
  for (int r = 1; r <= grid.rows; ++r)
    for (int c = 1; c <= grid.columns; ++c)
      if (const int side = at(c, r); side == 1 || side == 2)
        drawDisc(painter, grid, look, c, r, side);
}

QRect discRect(const BoardGrid& grid, int column, int row) {
  // Grown by one pixel on each side, so the repaint also covers the antialiased outline at the
  // cell's edge.
  return ui::rectTw(grid.x(column - 1), grid.y(row - 1), grid.cell, grid.cell)
      .adjusted(-1, -1, 1, 1);
}

QString describeDiscs(const BoardGrid& grid, const DiscWords& words, const CellAt& at) {
  QStringList rows;
  for (int r = 1; r <= grid.rows; ++r) {
    QStringList cells;
    for (int c = 1; c <= grid.columns; ++c)
      if (const int side = at(c, r); side == 1 || side == 2)
        cells << words.inColumn[std::size_t(side - 1)].arg(c);
    // `row` takes the row number first, then the comma-joined discs, so row 2 with a side-1 disc
    // in column 3 fills "%1" with 2.
    rows << (cells.isEmpty() ? words.emptyRow.arg(r)
                             : words.row.arg(r).arg(cells.join(QStringLiteral(", "))));
  }
  return rows.join(QStringLiteral("; "));
}

std::vector<app::BoardCell> discCells(const BoardGrid& grid, const DiscWords& words,
                                      const CellAt& at) {
  std::vector<app::BoardCell> cells;
  // Empty cells get an entry too, so cell (c, r) sits at index (r − 1) × columns + (c − 1).
  cells.reserve(std::size_t(grid.rows * grid.columns));
  for (int r = 1; r <= grid.rows; ++r) {
    for (int c = 1; c <= grid.columns; ++c) {
      const int side = at(c, r);
      const QString& name =
          side == 1 || side == 2 ? words.cell[std::size_t(side - 1)] : words.emptyCell;
      cells.push_back({.placeTw = QRect(grid.x(c - 1), grid.y(r - 1), grid.cell, grid.cell),
                       .name = name.arg(r).arg(c)});
    }
  }
  return cells;
}

QPoint cellMiddle(const BoardGrid& grid, int column, int row) {
  // Integer halving rounds down on odd cell sizes.
  return {grid.x(column - 1) + grid.cell / 2, grid.y(row - 1) + grid.cell / 2};
}

std::array<ui::Shape*, 2> discKey(QWidget* parent, const DiscLook& look, const DiscWords& words,
                                  const std::array<QRect, 2>& placesTw, const QColor& border) {
  std::array<ui::Shape*, 2> key{};
  for (std::size_t i = 0; i < 2; ++i) {
    // With i 0 and 1 this gives "Shape10" and "Shape11".
    const QByteArray name = QByteArray("Shape1") + QByteArray::number(int(i));
    key[i] = new ui::Shape(parent, name.constData(), placesTw[i], look.sides[i],
                           border.isValid() ? border : look.sides[i], kKeyBorder,
                           ui::Shape::Kind::Ellipse);
    key[i]->setAccessibleName(words.disc[i]);
  }
  return key;
}

}  // namespace games
