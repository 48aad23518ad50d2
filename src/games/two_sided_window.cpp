// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/two_sided_window.h"

#include "app/helpers.h"
#include "app/settings.h"

namespace games {

using app::Settings;

TwoSidedWindow::TwoSidedWindow(app::frmMenu& menu, const app::GameWindowLayout& layout,
                               TwoSidedTurns& turns, TurnWords words)
    : GameWindow(menu, layout), turns_(turns), words_(std::move(words)) {}

// A game with no players field is always one-player. The first-player setting means computer first
// only when it holds 1. The layout must carry sides.
NewGameChoices TwoSidedWindow::choices() const {
  const app::TwoSidedFields& f = *layout().sides;
  return {.players = f.players != nullptr ? Settings.*f.players : 1,
          .difficulty = Settings.*f.diff,
          .computerFirst = Settings.*f.first == 1};
}

void TwoSidedWindow::onNewGame() {
  // The board takes the keys, so Space or Enter in mid-game presses no frame button; a game
  // whose board is a control of its own gives that the focus in its set-up.
  setFocus();
  // This is cleared before the set-up and the first nextTurn, which may have the computer open at
  // once, so the opening texts are the ones used.
  personMoved_ = false;
  startGame(choices());
  nextTurn();
}

void TwoSidedWindow::playerMove(int move) {
  // Both the window and the model must be running, and a click or key during the computer's turn
  // is dropped.
  if (!GameRunning() || !turns_.running || turns_.computerToMove()) return;
  switch (playMove(move)) {
    case MoveStatus::kIgnored:
      return;
    case MoveStatus::kRefused:
      playSound(words_.refusedSound);
      moveRefused();
      return;
    // Part of a move: the turn does not pass and no text changes.
    case MoveStatus::kAgain:
      return;
    case MoveStatus::kPlayed:
      break;
  }
  personMoved_ = true;
  nextTurn();
}

// The board is disabled and the move is chosen on the unchanged model. Its text is painted at
// once, so it stands through the pause. Steps that answer kAgain are then chosen and played one
// after another while the game runs.
void TwoSidedWindow::computerMove() {
  computerMoving(true);
  int move = chooseComputerMove();
  const QString& words =
      !personMoved_ && !words_.computerOpens.isEmpty() ? words_.computerOpens : words_.computerTurn;
  showMessageNow(words.contains(QStringLiteral("%1")) ? words.arg(move) : words);
  if (words_.computerPause > 0) app::Wait(words_.computerPause);
  while (playMove(move) == MoveStatus::kAgain && turns_.running) move = chooseComputerMove();
  computerMoving(false);
  nextTurn();
}

void TwoSidedWindow::nextTurn() {
  if (!turns_.running) {
    if (!GameRunning()) return;
    // With endSoundFirst the sound plays here, before EndGame, and only for a game that ended with
    // a result; onEndGame then only sets the text.
    if (words_.endSoundFirst && turns_.GameResult != 0) playSound(words_.endSound);
    EndGame();
  } else if (turns_.twoPlayers()) {
    setMessage(words_.playerTurn.arg(turns_.Turn));
  } else if (turns_.computerToMove()) {
    computerMove();
  } else {
    setMessage(!personMoved_ || words_.yourMove.isEmpty() ? words_.yourTurn : words_.yourMove);
  }
}

QString TwoSidedWindow::resultText(int result) const {
  if (result == 1 || result == 2) {
    if (turns_.twoPlayers()) return tr("Player %1 Wins!", "lblMessage").arg(result);
    return result == 1 ? tr("You Win!", "lblMessage") : tr("Computer Wins!", "lblMessage");
  }
  for (const auto& [value, text] : words_.otherResults)
    if (value == result) return text;
  return {};
}

void TwoSidedWindow::onEndGame() {
  // A game still running here was ended outside the model. Its GameResult is still 0 from
  // startTurns, so the stopped text shows.
  if (turns_.running) turns_.Stop();
  const int result = turns_.GameResult;
  if (result == 0) {
    setMessage(words_.stopped);
    return;
  }
  if (words_.endSoundFirst) {
    setMessage(words_.over + resultText(result));
    return;
  }
  // The result text is painted before the end sound plays.
  showMessageNow(words_.over + resultText(result));
  playSound(words_.endSound);
}

}  // namespace games
