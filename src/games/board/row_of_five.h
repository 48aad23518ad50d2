// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "app/random.h"
#include "games/two_sided.h"

namespace games {

// Row of Five: two sides take turns to put a disc on any empty cell of an open 8 × 8 grid;
// five or more of a side in an unbroken line (row, column or diagonal) wins.
//
// Cells are (column 1..8 from the left, row 1..8 from the top). A cell holds 0 (empty), 1 (you
// or Player 1) or 2 (the computer or Player 2).
class RowOfFive : public TwoSidedTurns {
 public:
  static constexpr int kSize = 8;
  static constexpr int kCellCount = kSize * kSize;
  static constexpr int kBorder = -1;

  // Results kept in GameResult besides the winning side.
  static constexpr int kGoesOn = 0;
  static constexpr int kGridFull = -1;
  static constexpr int kConcedes = -2;

  // The run found by CheckFive: its line (1 along a row, 2 on the diagonal rising to the left,
  // 3 up a column, 4 on the diagonal rising to the right) and its end cell, the last disc of
  // the run in the line's step direction (right, up-left, up, up-right).
  struct WinLine {
    int line = 0;
    int column = 0;
    int row = 0;
    bool operator==(const WinLine&) const = default;
  };

  // Where a walk counted from and where it stopped.
  struct Run {
    int count = 0;
    int stop = 0;  // the index of the first cell that did not hold the side
  };

  RowOfFive() { Clear(); }

  // An empty grid, side 1 to move and nothing found.
  void Clear();
  // An empty grid and the turns of a new game: against the computer it may begin.
  void NewGame(const NewGameChoices& choices);

  // Cells index of (column, row): the bottom row is 12..19, the top row 82..89, so a step of
  // 1 goes right, 10 up, 9 up-left and 11 up-right, and every other index is border.
  static constexpr int index(int column, int row) { return column - 10 * row + 91; }
  static constexpr int columnOf(int index) { return (index - 1) % 10; }
  static constexpr int rowOf(int index) { return 9 - (index - 1) / 10; }

  int at(int column, int row) const { return Cells[std::size_t(index(column, row))]; }

  // The number of cells holding `side` met stepping from `e` by `step`, `e` itself not counted.
  Run CountRun(int e, int step, int side) const;

  // Puts a disc of side Turn on the empty cell (column, row).
  void PlaceDisc(int column, int row);
  // The five-in-a-row test through the disc of side Turn just placed at (column, row): sets
  // GameResult (Turn with five or more, kGridFull when the grid is full, else kGoesOn) and the
  // longest run's winLine. Of two equal runs the earlier line is kept.
  int CheckFive(int column, int row);
  // After the disc of side Turn was placed at (column, row): the test, then the game ends with
  // its result or the turn passes.
  void EndMove(int column, int row);
  // The computer found no cell: the game ends without a winner.
  void Concede() { endGame(kConcedes); }

  // The index of the computer's cell, or 0 when it concedes: its opening from the table when
  // the grid is empty, else ChooseMove. Changes nothing.
  int ComputerMove(app::Random& random) const;
  // The computer's cell (side 2). One draw decides, with chance RandomMoveChance, a random
  // empty cell (a row and a column drawn for each try, up to 100 tries); otherwise the first
  // scoring pass that finds a cell: its own five, the opponent's longest run of two or more,
  // its own longest run of two or more; otherwise random indices (up to 99 tries). Returns 0
  // when the tries all fail.
  int ChooseMove(app::Random& random) const;
  // The opening cell when the computer begins: one of twelve near the centre, alike.
  static int OpeningMove(app::Random& random);
  // One scoring pass: the empty cell joining the most lines of the longest runs of `side`
  // (at least `threshold` discs), the first in visiting order on ties; 0 when none.
  int ScoringPass(int side, int threshold) const;

  // Cells[1..100], kBorder outside the grid; index 0 is not used.
  std::array<std::int16_t, 101> Cells{};
  // The index step of each line, numbered 1..4.
  static constexpr std::array<int, 5> LineStep{0, 1, 9, 10, 11};
  int PieceCount = 0;
  WinLine winLine{};
};

}  // namespace games
