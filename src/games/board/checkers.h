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

  // What became of a click on a square or an answer to "Jump Again?".
  enum class Outcome {
    kIgnored,  // no game, or the question waits for its answer: nothing changes
    kChose,    // a checker of yours is chosen (or, after Yes, chosen again) to move
    kRefused,  // not a checker of yours, or a move the rules refuse
    kMoved,    // your move is over (a simple move, or No after a capture): the computer's turn
    kAsks,     // a capture: "Jump Again?" waits for Yes or No
    kEnded,    // your twelfth capture: you win
  };
  struct Reply {
    Outcome outcome = Outcome::kIgnored;
    Step step{};  // the move played, for kMoved, kAsks and kEnded after a click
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

  // Your move, a click at a time. While you choose a checker, a click on one of yours chooses
  // it; then a click on a square moves it there if the rules take it. After a capture the
  // question "Jump Again?" is asked and squares take no click until Answer; Yes lets the
  // checker go on capturing from where it landed, No ends your move. A refused click while
  // going on asks the question again; any other refused click leaves you to choose a checker.
  Reply Click(int square);
  Reply Answer(bool yes);
  bool asking() const { return phase_ == Phase::kAsking; }
  // Going on with a capture (after Yes): only a further capture is taken.
  bool continuing() const { return phase_ == Phase::kChooseNextJump; }

  // The computer's next step, chosen without changing the board, as 100 × from + to; 0 when
  // it cannot move at all. While a capture goes on, the next capture from where it landed.
  // Otherwise the choice of its turn: its first capture in scan order, else a crowning move
  // from row 2, else a safe move chosen alike, else a random move; with chance
  // RandomMoveChance a random move from the start.
  int ChooseComputerStep(app::Random& random) const;
  // Plays a step ChooseComputerStep chose (0: it gives up, GameResult kGaveUp). The turn stays
  // with the computer while the piece that has just captured can capture again; its twelfth
  // capture ends the game (GameResult 2). A piece that could not be shown ends the game once
  // the computer's turn is over.
  Step PlayComputerStep(int move);
  // The computer's whole turn, chosen and played step by step; no step when it gives up.
  std::vector<Step> ComputerMove(app::Random& random);

  // A piece could not be shown: the game ends, "confused", when the computer's turn is over.
  void PieceNotShown();

  // No piece of the person's stands diagonally below `target`, no king of the person's
  // diagonally above it, and not both squares two steps up hold kings of the person's.
  bool Safe(int target) const;

  std::array<std::int16_t, 151> Squares{};
  // The diagonal steps, numbered 1..4: down-left, down-right, up-right, up-left.
  std::array<std::int16_t, 5> StepOffset{0, -11, -9, 11, 9};
  int CapturedByYou = 0;
  int CapturedByComputer = 0;

 private:
  enum class Phase { kChooseChecker, kChooseTarget, kAsking, kChooseNextJump };

  Reply refuse();
  // The direction (1..4) in which the computer's piece on `from` captures again, or 0.
  int nextCapture(int from) const;
  int randomMove(app::Random& random) const;
  void crownIfLanded(int square);

  Phase phase_ = Phase::kChooseChecker;
  int moving_ = kYourMan;          // the code of the checker being moved
  int from_ = 0;                   // where it stands
  int computerJumping_ = 0;        // where the computer's capturing piece stands while it goes on
  bool computerTurnOver_ = false;  // since the computer's last step, until your next click
  bool pieceNotShown_ = false;
};

}  // namespace games
