// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/random.h"
#include "games/two_sided.h"

namespace games {

// Reverse: two sides take turns to put a disc on an empty cell of an 8 × 8 board; every line
// of the other side's discs that the new disc closes off with one of the mover's turns over.
// A move must close off a line or touch one of the mover's own discs. The game ends when the
// board is full or a side has no disc left; the side with more discs wins.
//
// Cells are (row 1..8 from the top, column 1..8 from the left). A cell holds 0 (empty), 1 (you
// or Player 1) or 2 (the computer or Player 2).
class Reverse : public TwoSidedTurns {
 public:
  static constexpr int kSize = 8;
  static constexpr int kCellCount = kSize * kSize;
  static constexpr int kBorder = -1;

  // GameResult of a game that ended with equal counts.
  static constexpr int kDraw = -1;

  // What a move came to (MoveResult).
  static constexpr int kMoved = 0;
  static constexpr int kRefused = -1;  // for the computer's choice: it passes
  static constexpr int kOver = 1;

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  // The computer's choice; no cell (row 0) is a pass.
  struct Choice {
    Cell cell{};
    bool pass() const { return cell.row == 0; }
    bool operator==(const Choice&) const = default;
  };

  // The starting discs, in the order they are put down.
  struct StartDisc {
    Cell cell;
    int side;
  };
  static constexpr std::array<StartDisc, 4> kStartDiscs{
      {{{4, 4}, 2}, {{4, 5}, 1}, {{5, 4}, 1}, {{5, 5}, 2}}};

  Reverse() { Clear(); }

  // An empty board, no disc counted, side 1 to move.
  void Clear();
  // The starting discs and the turns of a new game: against the computer it may begin.
  void NewGame(const NewGameChoices& choices);

  int at(int row, int column) const { return Board[std::size_t(column + 1)][std::size_t(row + 1)]; }
  // Sets a cell without turning anything, keeping the counts.
  void PutDisc(int row, int column, int side);

  // An empty cell from which, in some direction, a run of none or more of the other side's
  // discs ends at one of `side`'s: a disc that merely touches one of its own is enough.
  bool Legal(int row, int column, int side) const;
  // The other side's discs a disc of `side` at (row, column) would turn.
  int Flips(int row, int column, int side) const;

  // Plays `side` on the empty cell (row, column): the disc goes down and every enclosed run
  // turns, direction by direction (rows above first, each from the left), each run from its
  // far end back to the new disc; `turned`, when given, receives the cells in that order.
  // Returns MoveResult: kRefused (an occupied cell, or one that neither encloses nor touches:
  // nothing changes), kMoved, or kOver when the board is full or a side has no disc left.
  int MakeMove(int row, int column, int side, std::vector<Cell>* turned = nullptr);
  // A move of side Turn: on kMoved the turn passes, on kOver the game ends with the leader.
  int Play(int row, int column, std::vector<Cell>* turned = nullptr);
  // Side Turn passes.
  void Pass() { passTurn(); }

  // The board is full or a side has no disc left.
  bool Over() const;
  // 1 or 2, the side with more discs, or kDraw.
  int Leader() const;
  int empties() const { return kCellCount - DiscCount[1] - DiscCount[2]; }

  // The computer's choice for side 2: one draw decides, with chance RandomMoveChance, the
  // random choice, otherwise the scored one. Changes nothing.
  Choice ChooseMove(app::Random& random) const;
  // Empty cells drawn alike until one is legal for side 2; a pass after 150 failed tries.
  Choice RandomMove(app::Random& random) const;
  // The empty cell whose weighted flips score highest, one draw for each empty cell: a later
  // cell of equal score replaces the earlier with a draw of 0.3 or more. A pass when nothing
  // scores above 0.
  Choice ScoredMove(app::Random& random) const;
  // `flips` weighted by where the cell lies: doubled on the outer ring, halved on the second
  // ring and halved again on an edge cell next to a corner, each half rounded to even.
  static int Weigh(int flips, int row, int column);

  // Board[column + 1][row + 1]: the playing cells at 2..9, a ring of kBorder at 1 and 10.
  std::array<std::array<std::int16_t, 11>, 11> Board{};
  std::array<int, 3> DiscCount{};  // by side 1 and 2
  int MoveResult = kMoved;
};

}  // namespace games
