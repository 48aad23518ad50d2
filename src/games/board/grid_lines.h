// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <vector>

#include "games/board/board_grid.h"

class QWidget;

namespace ui {
class Line;
}

namespace games {

// The line controls of a grid: Line1(0..columns) the vertical ones from left to right,
// Line2(0..rows) the horizontal ones from top to bottom.
struct GridLines {
  std::vector<ui::Line*> Line1;
  std::vector<ui::Line*> Line2;
};

// Lays the lines of `grid` out in `parent`, `width` pixels wide.
GridLines layGridLines(QWidget* parent, const BoardGrid& grid, const QColor& color, int width);

}  // namespace games
