// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/grid_lines.h"

#include "ui/controls/line.h"

namespace games {

// Makes columns + 1 vertical lines at x(0) to x(columns), named Line10, Line11 and on, and rows +
// 1 horizontal lines at y(0) to y(rows), named Line20 and on. For Drop Four's 7 × 6 grid that is 8
// and 7 lines.
GridLines layGridLines(QWidget* parent, const BoardGrid& grid, const QColor& color, int width) {
  GridLines lines;
  for (int k = 0; k <= grid.columns; ++k) {
    auto* line = new ui::Line(parent, QStringLiteral("Line1%1").arg(k), color, width);
    line->setPointsTw({grid.x(k), grid.top}, {grid.x(k), grid.bottom()});
    lines.Line1.push_back(line);
  }
  for (int k = 0; k <= grid.rows; ++k) {
    auto* line = new ui::Line(parent, QStringLiteral("Line2%1").arg(k), color, width);
    line->setPointsTw({grid.left, grid.y(k)}, {grid.right(), grid.y(k)});
    lines.Line2.push_back(line);
  }
  return lines;
}

}  // namespace games
