// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "games/puzzles/puzzle_grid.h"

namespace app {
class Random;
}

namespace games {

// Random moves a scramble makes at difficulty 0..3: 1.5, 3, 4.5 or 6 times n, a half going to
// the even neighbour.
int ScrambleMoves(int diff, int n);

// A piece's size and the puzzle area's after it is trimmed to whole pieces.
struct PieceSize {
  int widthTw;
  int heightTw;
  int widthPx;
  int heightPx;
};
// The area of `areaTw` twips and `areaPx` pixels cut into the grid's cells, each quotient
// rounded to the nearest whole number with a half going to the even neighbour.
PieceSize PieceSizeFor(const PuzzleGrid& grid, int areaTw, int areaPx);

// One piece sliding: the piece standing at `from` moves into the hole at `to`.
struct Slide {
  int from = 0;
  int to = 0;
  bool operator==(const Slide&) const = default;
};

// The board with its hole, the scramble, the player's moves and the replay that undoes them.
// Tile n is the hole; the puzzle is whole when every other tile stands at its own position.
class SliderPuzzle {
 public:
  static constexpr int kMaxMoves = 2000;

  enum class Click {
    Refused,  // no hole beside the piece (or the hole itself): nothing changes
    Moved,    // the piece slid and was counted
    Whole,    // the piece slid and the puzzle is whole: play ends
    TooMany,  // the move would pass the limit: nothing moves, play ends, the replay is due
  };
  struct ClickResult {
    Click what;
    Slide slide{};
  };

  explicit SliderPuzzle(const PuzzleGrid& grid = {});

  // A whole board of the grid, nothing scrambled, no moves, not in play.
  void SetUp(const PuzzleGrid& grid);
  // Makes ScrambleMoves(diff, n) random moves, one draw each among the hole's neighbours in the
  // order above, below, left, right; then play begins with no moves counted.
  std::vector<Slide> Scramble(int diff, app::Random& random);
  ClickResult ClickPiece(int q);

  // The hole beside `q`, tested above, below, left and right; 0 when there is none.
  int HoleBeside(int q) const;
  // The positions beside `h` in the order above, below, left in the same row, right in it.
  std::vector<int> Neighbours(int h) const;

  // Play stops, and the countdown is set to undo every move made since the board was whole.
  void StartReplay();
  // The next move of the replay: the player's moves last first, then the scramble's; the
  // countdown falls by one. None when the countdown is spent.
  bool ReplayStep(Slide& slide);
  int Countdown() const { return record_.Countdown(); }

  void StopPlay() { playing_ = false; }
  bool Playing() const { return playing_; }
  bool Whole() const;
  const PuzzleGrid& Grid() const { return grid_; }
  int N() const { return grid_.n(); }
  int Hole() const { return hole_; }
  // The tile standing at position p (1..n).
  int At(int p) const { return board_[std::size_t(p)]; }
  int MoveCount() const { return record_.MoveCount(); }
  int ScrambleCount() const { return record_.ScrambleCount(); }

 private:
  Slide Move(int q);

  PuzzleGrid grid_;
  std::array<int, 17> board_{};
  int hole_ = 16;
  MoveRecord<int> record_;  // the hole's position before each move
  bool playing_ = false;
};

}  // namespace games
