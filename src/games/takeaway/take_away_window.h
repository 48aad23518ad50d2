// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <initializer_list>
#include <vector>

#include "games/takeaway/take_away.h"
#include "games/two_sided_window.h"

class QGroupBox;
class QKeyEvent;
class QAbstractButton;

namespace games {

// The colour of a bean or of the blocks of a wall, by colour number 9..14.
QColor countingColour(int colourNumber);

// What Jelly Beans and Build a Wall share on the screen: the number buttons "1".."MaxTake"
// and their keys, greyed out while the computer counts.
class TakeAwayWindow : public TwoSidedWindow {
  Q_OBJECT
 public:
  // The number buttons; cmdPick[n] plays n + 1.
  std::vector<QAbstractButton*> cmdPick;

 protected:
  TakeAwayWindow(app::frmMenu& menu, const app::GameWindowLayout& layout, TakeAwayTurns& turns,
                 TurnWords words);

  // Makes cmdPick[0..] in `frame` at the places given (twips, within the frame) with the size
  // given; all but the first three start hidden.
  void makePickButtons(QGroupBox* frame, std::initializer_list<QPoint> placesTw, QSize sizeTw);
  // Shows the buttons "1" up to maxTake and hides the rest.
  void showPickButtons(int maxTake);

  void computerMoving(bool on) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The number buttons on show while a game runs, so the arrows choose a count and Enter
  // plays it as a click on its button does; the digits play it straight away.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;
  // What number button k does, in words: "Remove 2 beans".
  virtual QString pickName(int k) const = 0;

 private:
  TakeAwayTurns& turns_;
  QGroupBox* pickFrame_ = nullptr;
};

}  // namespace games
