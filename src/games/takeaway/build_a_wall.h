// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "app/random.h"
#include "games/takeaway/take_away.h"

namespace games {

// Build a Wall: a wall of 8 × 5 blocks stands partly built; each turn adds 1 up to MaxTake
// (3..7) blocks in a fixed random order, and the side that adds the last block wins.
//
// Cell k (1..40) lies in row (k - 1) / 8 + 1, counted 1..5 from the top, and column
// (k - 1) % 8 + 1, counted 1..8 from the left.
class BuildAWall : public TakeAwayTurns {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kRows = 5;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kPictures = 8;

  struct Cell {
    int row, column;
    bool operator==(const Cell&) const = default;
  };

  // What a move did, for the window to show.
  struct Move {
    MoveStatus status = MoveStatus::kIgnored;
    std::vector<int> cells;  // the cells that got their blocks, in the order they were added
    bool ended = false;      // the wall is complete and the game is over
    int winner = 0;          // when ended: the side that added the last block
  };

  // Sets up a game, drawing in this order: BlockColor, the picture, BlocksToAdd, MaxTake,
  // then BuildOrder with app::Shuffle. The cells the players will not add start built.
  // Against the computer with the computer first, computerToMove() is then true.
  void NewGame(const NewGameChoices& choices, app::Random& random);

  // Adds k blocks for the side whose turn it is.
  Move AddBlocks(int k);

  // How many blocks the computer adds on its turn; the window announces the count and then
  // plays it with AddBlocks. Needs a running game with blocks to add. Changes nothing.
  int ComputerMove(app::Random& random) const;

  int blocksLeft() const { return BlocksToAdd - BlocksAdded; }

  static Cell cellAt(int k) { return {(k - 1) / kColumns + 1, (k - 1) % kColumns + 1}; }
  bool hasBlock(Cell cell) const { return WallCells[cell.column][cell.row] != 0; }

  // WallCells[column][row], columns 1..8 and rows 1..5: 1 where a block stands.
  std::array<std::array<int, kRows + 1>, kColumns + 1> WallCells{};
  std::array<int, kCells + 1> BuildOrder{};  // 1..40: the cell numbers in the order of building
  int BlocksToAdd = 0;
  int BlocksAdded = 0;
  int BlockColor = 9;  // colour number 9..14 of every block in this game
  int picture = 0;     // which of the eight pictures stands behind the wall, 0..7

 private:
  void build(int k);
};

}  // namespace games
