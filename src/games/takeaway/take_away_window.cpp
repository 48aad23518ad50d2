// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/take_away_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "app/helpers.h"
#include "ui/controls/label.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

QColor countingColour(int colourNumber) {
  // Light blue, light green, light cyan, light red, light magenta, yellow.
  static constexpr std::array<std::uint32_t, 6> kColours{0x00FF0000, 0x0000FF00, 0x00FFFF00,
                                                         0x000000FF, 0x00FF00FF, 0x0000FFFF};
  return ui::vbColor(kColours[static_cast<std::size_t>(std::clamp(colourNumber, 9, 14) - 9)]);
}

TakeAwayWindow::TakeAwayWindow(app::frmMenu& menu, const app::GameWindowLayout& layout,
                               TakeAwayTurns& turns, const TakeAwayWords& words)
    : GameWindow(menu, layout), turns_(turns), words_(words), random_(&app::globalRandom()) {}

void TakeAwayWindow::makePickButtons(QGroupBox* frame, std::initializer_list<QPoint> placesTw,
                                     QSize sizeTw) {
  pickFrame_ = frame;
  const QFont numberFont = ui::font(QStringLiteral("Times New Roman"), 12);
  for (const QPoint& at : placesTw) {
    const int k = int(cmdPick.size()) + 1;
    auto* button = new QPushButton(QString::number(k), frame);
    button->setObjectName(QStringLiteral("cmdPick%1").arg(k - 1));
    button->setGeometry(ui::rectTw(at.x(), at.y(), sizeTw.width(), sizeTw.height()));
    button->setFont(numberFont);
    button->setAccessibleName(QString::number(k));
    // The keys are the window's: a button keeps no focus that would take them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(k <= 3);
    connect(button, &QPushButton::clicked, this, [this, k] { move(k); });
    cmdPick.push_back(button);
  }
}

void TakeAwayWindow::showPickButtons(int maxTake) {
  for (std::size_t i = 0; i < cmdPick.size(); ++i) cmdPick[i]->setVisible(int(i) < maxTake);
}

TakeAwayOptions TakeAwayWindow::readOptions(std::int16_t players, std::int16_t difficulty,
                                            std::int16_t first) const {
  return {.players = players, .difficulty = difficulty, .computerFirst = first == 1};
}

void TakeAwayWindow::startPlay() {
  if (turns_.computerToMove()) {
    ComputerMove();
    return;
  }
  setMessage(turns_.players == 2 ? QStringLiteral("\rPlayer 1's Turn")
                                 : QStringLiteral("\rYour Turn"));
}

void TakeAwayWindow::move(int k) {
  if (!GameRunning()) return;
  switch (playMove(k)) {
    case MoveStatus::kIgnored:
      return;
    case MoveStatus::kRefused:
      app::PlayWave(sound(QString::fromUtf8(words_.refusedSound)), 0);
      return;
    case MoveStatus::kPlayed:
      break;
  }
  if (!turns_.running) {
    EndGame();
  } else if (turns_.players == 2) {
    setMessage(QStringLiteral("\rPlayer %1's Turn").arg(turns_.Turn));
  } else if (turns_.computerToMove()) {
    ComputerMove();
  } else {
    setMessage(QStringLiteral("\rYour Turn"));
  }
}

void TakeAwayWindow::ComputerMove() {
  pickFrame_->setEnabled(false);
  const int k = chooseComputerCount();
  setMessage(QStringLiteral("%1Computer's Turn\r%2 %3")
                 .arg(words_.computerLineBreak ? QStringLiteral("\r") : QString(),
                      QString::fromUtf8(words_.counting))
                 .arg(k));
  lblMessage->repaint();
  app::Wait(1.0);
  move(k);
  pickFrame_->setEnabled(true);
}

void TakeAwayWindow::onEndGame() {
  if (turns_.running) turns_.Stop();
  const int side = winner();
  if (side == 0) {
    setMessage(QStringLiteral("\rGame Over\r"));
  } else {
    QString result;
    if (turns_.players == 2) {
      result = QStringLiteral("Player %1 Wins!").arg(side);
    } else {
      result = side == 1 ? QStringLiteral("You Win!") : QStringLiteral("Computer Wins!");
    }
    setMessage(
        (words_.resultLineBreak ? QStringLiteral("\rGame Over\r") : QStringLiteral("Game Over\r")) +
        result);
    lblMessage->repaint();
    app::PlayWave(sound(QString::fromUtf8(words_.resultSound)), 0);
  }
  turns_.LastTaker = 0;
}

void TakeAwayWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (GameRunning() && mods == Qt::NoModifier && key >= Qt::Key_1 && key <= Qt::Key_9) {
    const int k = key - Qt::Key_0;
    if (k <= turns_.MaxTake) move(k);
    return;
  }
  GameWindow::keyPressEvent(event);
}

}  // namespace games
