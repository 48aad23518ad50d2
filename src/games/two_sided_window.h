// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "app/game_window.h"
#include "games/two_sided.h"

namespace games {

// A two-sided game's words and sounds for its turns and its end.
struct TurnWords {
  QString yourTurn;      // "Your Turn\rClick Column"
  QString playerTurn;    // %1 is the side to move: "Player %1's Turn\rClick Column"
  QString computerTurn;  // may hold %1 for the computer's move: "Computer's Turn\rAdding %1"
  // Where a game words the turns before the person's first move apart from the later ones:
  // the person's turn once the person has moved (else yourTurn), and the computer's text when
  // it opens the game (else computerTurn).
  QString yourMove{};
  QString computerOpens{};
  // How long the computer's text stands before its move is played; 0: no pause of its own.
  double computerPause = 1.0;
  QString stopped;  // after Stop: "\rGame Over\r"
  QString over;     // before the result: "Game Over\r"
  // The results that name no winner, as the game numbers them: {-1, "No Winner!"}.
  std::vector<std::pair<int, QString>> otherResults{};
  QString refusedSound = QStringLiteral("uhoh.wav");  // played to its end for a refused move
  QString endSound = QStringLiteral("tada.wav");      // played to its end after a result
  // The end sound plays to its end before the game ends and its result shows.
  bool endSoundFirst = false;
};

// The turn flow of every two-sided game: New Game reads the players, difficulty and first
// player from the window's options; a person's move is played and answered by the computer
// within the same event, the computer's text painted before its pause; the turn texts; and
// the end, its text and sound. A move may come in parts (a piece chosen, then where it goes;
// a jump, then another), each of which leaves the same side to move. A game window adds its
// board, its pieces and their animation through the hooks.
class TwoSidedWindow : public app::GameWindow {
  Q_OBJECT
 protected:
  TwoSidedWindow(app::frmMenu& menu, const app::GameWindowLayout& layout, TwoSidedTurns& turns,
                 TurnWords words);

  // A person's move (a click or a key): played when a person is to move in a running game.
  void playerMove(int move);

  // The game's own set-up at New Game, which starts its model's turns with `choices`.
  virtual void startGame(const NewGameChoices& choices) = 0;
  // Plays `move` for the side to move on the model and shows it. The computer's steps come
  // here one at a time, each chosen after the one before is shown, while it answers kAgain.
  virtual MoveStatus playMove(int move) = 0;
  // The computer's move (or its next step), chosen on the model without changing it.
  virtual int chooseComputerMove() = 0;
  // After a refused move and its sound: the game's own words for it.
  virtual void moveRefused() {}
  // The result text after "over" for a game that ended with `result`.
  virtual QString resultText(int result) const;
  // The board takes no input while the computer moves.
  virtual void computerMoving(bool /*on*/) {}

  void onNewGame() final;
  void onEndGame() override;

 private:
  NewGameChoices choices() const;
  void computerMove();
  // At the start and after each move: the end, the computer's move, or the turn text.
  void nextTurn();

  TwoSidedTurns& turns_;
  TurnWords words_;
  bool personMoved_ = false;  // in this game
};

}  // namespace games
