// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace app {
class Random;
}

namespace games {

// The counts a complete guess earns: pegs of the right colour in the right place, and further
// pegs of a right colour in a wrong place.
struct CodeScore {
  int exact = 0;
  int colourOnly = 0;
  bool operator==(const CodeScore&) const = default;
};

// Scores `guess` against `code` (equal lengths, colour numbers). Each peg of either counts at
// most once, and an exact match is never counted again as a colour-only one.
CodeScore ScoreGuess(std::span<const int> guess, std::span<const int> code);

// The shape of the code: how many positions, how many colours, whether colours may repeat.
struct CodeShape {
  int positions = 4;
  int colors = 7;
  bool repeat = true;
  bool operator==(const CodeShape&) const = default;
};

// A shape a code can be made in: positions 2..5 and colours 2..8, and without repeats at least
// as many colours as positions.
CodeShape MendCodeShape(CodeShape shape);

// One game of Codebreaker: the hidden code, the twenty rows of guesses and their counts.
// Rows, positions and colours count from 1.
class Codebreaker {
 public:
  static constexpr int kRows = 20;
  static constexpr int kMaxPositions = 5;
  static constexpr int kColors = 8;

  // What entering one colour did.
  enum class Entry {
    Ignored,  // no game in play, or a colour not in play
    Placed,   // the row has room for more
    Wrong,    // the row is complete and scored, not the code; the next row is open
    Solved,   // the row is the code
    Lost,     // the twentieth row was scored and was not the code
  };

  // A new game: the code is drawn (one draw per position when colours repeat, otherwise a
  // shuffle of all the colours in play whose first positions are the code); row 1 is open.
  // The shape must be one MendCodeShape keeps.
  void NewGame(CodeShape shape, app::Random& random);

  // Puts colour i into the next position of the open row, scoring the row once it is full.
  Entry EnterColor(int i);
  // Empties the open row; no guess is used up.
  void EraseGuess();
  // Ends the game where it stands, as Stop does.
  void Stop() { playing_ = false; }

  bool Playing() const { return playing_; }
  const CodeShape& Shape() const { return shape_; }
  int Positions() const { return shape_.positions; }
  int HiddenCode(int pos) const { return code_[std::size_t(pos)]; }
  // The open row, 1..20; 21 once twenty rows have been scored.
  int GuessRow() const { return guessRow_; }
  int GuessPos() const { return guessPos_; }
  bool CodeSolved() const { return solved_; }
  // The colour at a position of a row, 0 while empty.
  int Guess(int row, int pos) const { return rows_[std::size_t(row)].pegs[std::size_t(pos)]; }
  bool Scored(int row) const { return row < guessRow_ || (row == guessRow_ && solved_); }
  CodeScore Counts(int row) const { return rows_[std::size_t(row)].counts; }

 private:
  struct Row {
    std::array<int, kMaxPositions + 1> pegs{};
    CodeScore counts{};
  };

  CodeShape shape_{};
  std::array<int, kColors + 1> code_{};
  std::array<Row, kRows + 2> rows_{};
  int guessRow_ = 1;
  int guessPos_ = 1;
  bool solved_ = false;
  bool playing_ = false;
};

}  // namespace games
