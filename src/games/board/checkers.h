// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/random.h"
#include "games/two_sided.h"

namespace games {

// Checkers: the person against the computer on the 32 dark squares of an 8 × 8 board. Men
// step one square diagonally forward, kings in any direction; a piece captures by jumping an
// opposing piece onto the empty square beyond; a man reaching the far row is crowned. The
// side that takes all twelve opposing pieces wins, and the computer may give up.
//
// Square (row, column), rows 1..8 counted from the person's side and columns from the left,
// is numbered 10 × row + column; the dark squares are those whose row and column add up to an
// even number. Every other index of Squares is off the board, so a step past an edge always
// lands on kOff.
class Checkers : public TwoSidedTurns {
 public:
  // Square codes.
  static constexpr int kEmpty = 0;
  static constexpr int kYourMan = 1;
  static constexpr int kYourKing = 2;
  static constexpr int kMyMan = 3;  // the computer's
  static constexpr int kMyKing = 4;
  static constexpr int kLight = -1;
  static constexpr int kOff = -99;

  // GameResult of the ends without a winner.
  static constexpr int kGaveUp = -1;
  static constexpr int kConfused = -2;  // a piece could not be shown

  static constexpr int kFirstSquare = 11;
  static constexpr int kLastSquare = 88;
  static constexpr int kPieces = 12;
  static constexpr int kSafeMoveRoom = 10;
  static constexpr int kRandomTries = 300;

  // Chance of a random move for difficulty 1..4 ("Easiest" .. "Difficult").
  static constexpr std::array<float, 4> kRandomMoveChance{0.85f, 0.4f, 0.2f, 0.0f};
  static float RandomMoveChanceFor(int difficulty);

  // The start position, square by square in the order it is set up and shown.
  struct Placed {
    int square;
    int code;
  };
  static const std::array<Placed, 32>& StartPosition();

  static constexpr bool dark(int square) {
    return square >= 11 && square <= 88 && square % 10 >= 1 && square % 10 <= 8 &&
           (square / 10 + square % 10) % 2 == 0;
  }
  static constexpr int row(int square) { return square / 10; }
  static constexpr bool yours(int code) { return code == kYourMan || code == kYourKing; }
  static constexpr bool mine(int code) { return code == kMyMan || code == kMyKing; }

  // One step of a move: a jumped square of 0 is a simple move. `piece` is the code the mover
  // shows on arrival (a man crowned on the way is a king).
  struct Step {
    int from = 0;
    int to = 0;
    int jumped = 0;
    int piece = 0;
    bool operator==(const Step&) const = default;
  };

  enum class Verdict { kRefused, kSimple, kCapture };
  struct Validation {
    Verdict verdict = Verdict::kRefused;
    int jumped = 0;
    bool operator==(const Validation&) const = default;
  };

  // Every square off the board or light; no game running.
  Checkers();

  // The start position, the steps, both counters 0 and the chance of a random move from
  // `choices.difficulty`.
  void NewGame(const NewGameChoices& choices);

  int at(int square) const { return Squares[std::size_t(square)]; }
  void set(int square, int code) { Squares[std::size_t(square)] = std::int16_t(code); }

  // The rules of the person's move of `piece` (1 or 2) from `from` to the dark square `to`:
  // forward only for a man, and while `continuing` a capture, captures only. Changes nothing.
  Validation ValidateYourMove(int from, int to, int piece, bool continuing) const;
  // The person's move if the rules take it (a simple one passes Turn to the computer): the piece
  // goes, crowned on row 8, the jumped piece comes off and is counted, and the twelfth ends the
  // game (GameResult 1). `step.jumped` is -1 for a refused move.
  Step PlayYourMove(int from, int to, int piece, bool continuing);

  // The computer's whole turn, played on the board and returned step by step: its first
  // capture in scan order with every continuation, else a crowning move from row 2, else a
  // safe move chosen alike, else a random move; with chance RandomMoveChance a random move
  // from the start. No step at all when it gives up (GameResult kGaveUp). Its twelfth capture
  // ends the game (GameResult 2). Turn is the person's after it.
  std::vector<Step> ComputerMove(app::Random& random);

  // No piece of the person's stands diagonally below `target`, no king of the person's
  // diagonally above it, and not both squares two steps up hold kings of the person's.
  bool Safe(int target) const;

  std::array<std::int16_t, 151> Squares{};
  // The diagonal steps, numbered 1..4: down-left, down-right, up-right, up-left.
  std::array<std::int16_t, 5> StepOffset{0, -11, -9, 11, 9};
  int CapturedByYou = 0;
  int CapturedByComputer = 0;

 private:
  void capture(int from, int k, std::vector<Step>& steps);
  void simpleMove(int from, int to, std::vector<Step>& steps);
  bool randomMove(app::Random& random, std::vector<Step>& steps);
  void crownIfLanded(int square);
};

}  // namespace games
