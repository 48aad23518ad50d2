// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>

namespace testing_support {

// Reads a board written as rows from the top separated by blanks, one character a cell from
// the left: '.' empty, 'x' side 1, 'o' side 2. Calls put(column, row, side) for each disc.
template <class Put>
void readBoard(const std::string& rows, Put put) {
  std::istringstream in(rows);
  std::string row;
  for (int r = 1; in >> row; ++r)
    for (int c = 1; c <= int(row.size()); ++c)
      if (const char cell = row[std::size_t(c - 1)]; cell != '.') put(c, r, cell == 'x' ? 1 : 2);
}

}  // namespace testing_support
