// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/puzzle_grid.h"

#include <cmath>

namespace games {

// Index 0 gives 2 rows by 3 columns and index 2 gives 3 rows by 4; negative indexes also fall to 4
// by 4.
PuzzleGrid GridOfSize(int sizeIndex) {
  switch (sizeIndex) {
    case 0:
      return {2, 3};
    case 1:
      return {3, 3};
    case 2:
      return {3, 4};
    default:
      return {4, 4};
  }
}

int NearestEven(double x) {
  const double down = std::floor(x);
  const double rest = x - down;
  if (rest > 0.5) return int(down) + 1;
  if (rest < 0.5) return int(down);
  // An exact half goes to the even side: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0 because
  // int(-1) % 2 is -1.
  return int(down) % 2 == 0 ? int(down) : int(down) + 1;
}

}  // namespace games
