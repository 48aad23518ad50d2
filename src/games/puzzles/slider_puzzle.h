// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

namespace app {
class Random;
}

namespace games {

// Rows and columns of a size choice; positions run 1..n row by row from the top left.
struct SliderGrid {
  int rows = 4;
  int columns = 4;
  int n() const { return rows * columns; }
};

// The grid of size choice 0..3 (6, 9, 12, 16 pieces); any other index takes 16.
SliderGrid SliderSize(int sizeIndex);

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
PieceSize PieceSizeFor(const SliderGrid& grid, int areaTw, int areaPx);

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

  explicit SliderPuzzle(const SliderGrid& grid = {});

  // A whole board of the grid, nothing scrambled, no moves, not in play.
  void SetUp(const SliderGrid& grid);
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
  int Countdown() const { return countdown_; }

  void StopPlay() { playing_ = false; }
  bool Playing() const { return playing_; }
  bool Whole() const;
  const SliderGrid& Grid() const { return grid_; }
  int N() const { return grid_.n(); }
  int Hole() const { return hole_; }
  // The tile standing at position p (1..n).
  int At(int p) const { return board_[std::size_t(p)]; }
  int MoveCount() const { return int(moves_.size()); }
  int ScrambleCount() const { return int(scramble_.size()); }

 private:
  Slide Move(int q);

  SliderGrid grid_;
  std::array<int, 17> board_{};
  int hole_ = 16;
  std::vector<int> scramble_;  // the hole's position before each scramble move
  std::vector<int> moves_;     // the hole's position before each counted move
  int countdown_ = 0;
  bool playing_ = false;
};

}  // namespace games
