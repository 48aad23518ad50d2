// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "app/board_cursor.h"
#include "games/board/board_grid.h"

class QPainter;
class QWidget;

namespace ui {
class Shape;
}

namespace games {

// How the discs of a grid of cells look: a ring, then the side's disc on it, each a filled
// circle with a black outline, centred in its cell; radii as parts of the cell.
struct DiscLook {
  QColor ring;
  double ringRadius;
  double discRadius;
  std::array<QColor, 2> sides;  // by side 1 and 2
};

// What screen readers hear of a grid of discs, in the words of the window that shows it; each
// a whole phrase, so that a language can word every side's colour in its own way.
struct DiscWords {
  std::array<QString, 2> disc;      // by side: "red disc", also the key's circles
  std::array<QString, 2> inColumn;  // by side, %1 the column: "red in column %1"
  std::array<QString, 2> cell;      // by side, %1 row, %2 column: "Row %1, column %2, red disc"
  QString emptyCell;                // "Row %1, column %2, empty"
  QString row;                      // %1 the row, %2 its discs: "Row %1: %2"
  QString emptyRow;                 // "Row %1: empty"
};

// The occupant (0 empty, 1 or 2) of the cell at (column, row).
using CellAt = std::function<int(int column, int row)>;

// Draws the disc of `side` in the cell (column, row) of `grid`.
void drawDisc(QPainter& painter, const BoardGrid& grid, const DiscLook& look, int column, int row,
              int side);
// Draws every occupied cell of `grid` on `surface`, row by row from the top; meant for the
// surface's paint handler, under its line controls.
void paintDiscs(QWidget& surface, const BoardGrid& grid, const DiscLook& look, const CellAt& at);
// The pixels the disc of cell (column, row) covers, to repaint at once.
QRect discRect(const BoardGrid& grid, int column, int row);

// The board in words, row by row from the top: "Row 1: red in column 3, blue in column 5; Row
// 2: empty; ...".
QString describeDiscs(const BoardGrid& grid, const DiscWords& words, const CellAt& at);

// Every cell of `grid` as the keyboard's cursor and screen readers meet it, row by row from
// the top: "Row 2, column 5, red disc", "Row 2, column 6, empty".
std::vector<app::BoardCell> discCells(const BoardGrid& grid, const DiscWords& words,
                                      const CellAt& at);
// The middle of cell (column, row) in twips, where a click chooses it.
QPoint cellMiddle(const BoardGrid& grid, int column, int row);

// The key beside the board: a circle of each side's colour at `placesTw`, bordered in
// `border` (an invalid colour: in the side's own colour), named "Shape10" and "Shape11" and
// read as the discs they stand for.
std::array<ui::Shape*, 2> discKey(QWidget* parent, const DiscLook& look, const DiscWords& words,
                                  const std::array<QRect, 2>& placesTw, const QColor& border);

}  // namespace games
