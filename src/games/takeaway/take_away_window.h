// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/game_window.h"
#include "app/random.h"
#include "games/takeaway/take_away.h"

class QGroupBox;
class QKeyEvent;
class QPushButton;

namespace games {

// The colour of a bean or of the blocks of a wall, by colour number 9..14.
QColor countingColour(int colourNumber);

// Where the words of the two counting games differ.
struct TakeAwayWords {
  const char* counting;      // "Removing" or "Adding": the computer's announcement
  bool computerLineBreak;    // the announcement starts on the second line
  bool resultLineBreak;      // "Game Over" and the result start on the second line
  const char* refusedSound;  // played, to its end, when a move asks for more than is left
  const char* resultSound;   // played, to its end, when a game ends with a winner
};

// What Jelly Beans and Build a Wall share on the screen: the number buttons "1".."MaxTake"
// and their keys, a move by the side whose turn it is, the computer's reply inside the same
// event with the buttons disabled, the turn messages and the end of the game.
class TakeAwayWindow : public app::GameWindow {
  Q_OBJECT
 public:
  // The number buttons; cmdPick[n] plays n + 1.
  std::vector<QPushButton*> cmdPick;

  // The generator of the games played in this window; the program's own unless a test gives
  // its scripted one.
  void useRandom(app::Random& random) { random_ = &random; }

 protected:
  TakeAwayWindow(app::frmMenu& menu, const app::GameWindowLayout& layout, TakeAwayTurns& turns,
                 const TakeAwayWords& words);

  // Makes cmdPick[0..] in `frame` at the places given (twips, within the frame) with the size
  // given; all but the first three start hidden.
  void makePickButtons(QGroupBox* frame, std::initializer_list<QPoint> placesTw, QSize sizeTw);
  // Shows the buttons "1" up to maxTake and hides the rest.
  void showPickButtons(int maxTake);
  // After the game's own set-up: the computer's first move, or the first turn's message.
  void startPlay();
  // A move of k for the side whose turn it is (a button, a key or the computer): the game's
  // move, then its sound, the end of the game or the next turn.
  void move(int k);

  app::Random& random() { return *random_; }
  // The settings a new game reads.
  TakeAwayOptions readOptions(std::int16_t players, std::int16_t difficulty,
                              std::int16_t first) const;

  // The game plays k on its model and shows it (beans flying, blocks laid).
  virtual MoveStatus playMove(int k) = 0;
  // The computer's count, chosen on the model (which makes it the computer's turn).
  virtual int chooseComputerCount() = 0;
  // The side that won the game that just ended, or 0 when it was stopped.
  virtual int winner() const = 0;

  void onEndGame() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ComputerMove();

  TakeAwayTurns& turns_;
  TakeAwayWords words_;
  QGroupBox* pickFrame_ = nullptr;
  app::Random* random_;
};

}  // namespace games
