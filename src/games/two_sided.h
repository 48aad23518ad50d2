// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The turn state every two-sided game shares: who plays, whose move it is, how often the
// computer ignores its best move, and how the game ended.

namespace games {

// What a new game reads from the game's options.
struct NewGameChoices {
  int players = 1;             // 1: against the computer; 2: two people at one screen
  int difficulty = 4;          // 1 "Easiest" .. 4 "Difficult"
  bool computerFirst = false;  // read only against the computer
};

// Chance that the computer ignores its best move: 1.0, 0.5, 0.25, 0.0 for difficulty 1..4.
// A difficulty outside 1..4 counts as the nearest one.
float RandomMoveChanceFor(int difficulty);

// What became of a move asked for by a click, a key or the computer.
enum class MoveStatus {
  kIgnored,  // not a move this game offers now: nothing happens
  kRefused,  // a move the rules refuse: nothing changes and the same side moves again
  kAgain,    // part of a move (a piece chosen, one jump of several): the same side moves again
  kPlayed,
};

// Sides are 1 (you, or Player 1) and 2 (the computer, or Player 2).
class TwoSidedTurns {
 public:
  bool running = false;
  int players = 1;
  int Turn = 1;
  float RandomMoveChance = 0.0f;
  // 0 while the game goes on or after it was stopped; 1 or 2 for the side that won; each game
  // gives its own negative values to ends without a winner.
  int GameResult = 0;

  bool twoPlayers() const { return players == 2; }
  // True while the computer is to move in a running game.
  bool computerToMove() const { return running && players == 1 && Turn == 2; }
  int winner() const { return GameResult > 0 ? GameResult : 0; }

  // Ends the game without a result (Stop); the board stays as it is.
  void Stop() { running = false; }

 protected:
  // Every turn field at the start of a game. With two people Player 1 always begins.
  void startTurns(const NewGameChoices& choices);
  void passTurn() { Turn = 3 - Turn; }
  void endGame(int result) {
    GameResult = result;
    running = false;
  }
};

}  // namespace games
