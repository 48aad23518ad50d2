// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "app/random.h"
#include "games/two_sided.h"

namespace games {

// Drop Four: two sides take turns to drop a piece into one of seven columns; it falls to the
// lowest empty cell of six. Four of a side in a line (column, row or diagonal) wins.
//
// Cells are (column 1..7 from the left, row 1..6 from the top); row 6 is the bottom. A cell
// holds 0 (empty), 1 (you or Player 1) or 2 (the computer or Player 2).
class DropFour : public TwoSidedTurns {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kBorder = -9;

  // The four found by CheckFour: direction 1 down a column, 2 along a row, 3 on the diagonal
  // falling to the right, 4 on the diagonal rising to the right; the end cell is the top one
  // of a column, the rightmost of a row, the lowest of a diagonal.
  struct WinLine {
    int direction = 0;
    int column = 0;
    int row = 0;
    bool operator==(const WinLine&) const = default;
  };

  // Results kept in GameResult besides the winning side.
  static constexpr int kGoesOn = 0;
  static constexpr int kGridFull = -1;
  static constexpr int kNoMove = -2;

  DropFour() { Clear(); }

  // An empty grid with side 1 to move and nothing found.
  void Clear();
  // An empty grid and the turns of a new game: against the computer it may begin.
  void NewGame(const NewGameChoices& choices);

  int at(int column, int row) const { return Grid[column][row]; }
  bool ColumnFull(int column) const { return Grid[column][1] != 0; }
  // The row a piece dropped into the column comes to rest in; the column must not be full.
  int LandingRow(int column) const;

  // Records a piece of side Turn in the column and returns the row where it rests.
  int DropPiece(int column);
  // The four-in-a-row test through the piece of side Turn just come to rest at (column, row).
  // Sets GameResult (Turn when it found four, kGridFull when the grid is full, else kGoesOn)
  // and, with four, winLine.
  int CheckFour(int column, int row);

  // After the piece of side Turn came to rest at (column, row): the four-in-a-row test, then
  // the game ends with its result or the turn passes.
  void EndMove(int column, int row);
  // The computer found no move: the game ends without a winner.
  void NoMove() { endGame(kNoMove); }

  // The computer's column for its move: on an empty grid any column alike, else
  // ComputerColumn. Changes nothing.
  int ComputerMove(app::Random& random) const;
  // The computer's column for its move (side 2): the pattern scan, or the fallback list when
  // no pattern applies, then, with chance RandomMoveChance, a random open column instead.
  // Draws: one for a fallback choice, one always for the chance, one for each random column
  // tried. Returns 0 when the fallback finds nothing.
  int ComputerColumn(app::Random& random) const;
  // The computer's opening drop when it begins: any of the seven columns alike.
  static int FirstComputerColumn(app::Random& random) { return random.below(kColumns) + 1; }

  // The move cell the pattern scan picks, or 0 when no pattern applies anywhere.
  int PatternScan() const;
  // The fallback's candidate cells in the order found (a cell may stand more than once);
  // returns how many.
  int FallbackCandidates(std::array<int, 35>& list) const;

  static int index(int column, int row) { return 10 * row + column; }

  // Grid[column][row], columns 1..7 and rows 1..6 in use.
  std::array<std::array<std::int16_t, kRows + 1>, kColumns + 1> Grid{};
  // The same occupancy for the computer player: cell (c, r) at index 10 × r + c, kBorder
  // around it, so every neighbour of a playing cell is a valid index.
  std::array<std::int16_t, 110> ScanCells{};
  int PieceCount = 0;
  WinLine winLine{};

 private:
  bool landing(int e) const { return ScanCells[e] == 0 && ScanCells[e + 10] != 0; }
};

}  // namespace games
