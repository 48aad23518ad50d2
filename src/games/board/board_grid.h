// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A board drawn as a grid of lines, in twips: vertical line k (0..columns) at x(k), horizontal
// line k (0..rows) at y(k), one cell between two neighbouring lines.

namespace games {

struct BoardGrid {
  int left;
  int top;
  int cell;
  int columns;
  int rows;

  constexpr int x(int k) const { return left + cell * k; }
  constexpr int y(int k) const { return top + cell * k; }
  constexpr int right() const { return x(columns); }
  constexpr int bottom() const { return y(rows); }

  // The column c (1..columns) with x(c - 1) < xTw <= x(c): a point on a line belongs to the
  // cell on its left. 0 outside the grid.
  constexpr int columnAt(int xTw) const { return indexAt(xTw, left, columns); }
  // The row r (1..rows) with y(r - 1) < yTw <= y(r); 0 outside the grid.
  constexpr int rowAt(int yTw) const { return indexAt(yTw, top, rows); }

 private:
  constexpr int indexAt(int at, int first, int count) const {
    if (at <= first || at > first + cell * count) return 0;
    return (at - first - 1) / cell + 1;
  }
};

}  // namespace games
