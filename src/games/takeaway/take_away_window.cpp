// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/take_away_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "ui/controls/button3d.h"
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
                               TakeAwayTurns& turns, TurnWords words)
    : TwoSidedWindow(menu, layout, turns, std::move(words)), turns_(turns) {}

void TakeAwayWindow::makePickButtons(QGroupBox* frame, std::initializer_list<QPoint> placesTw,
                                     QSize sizeTw) {
  pickFrame_ = frame;
  const QFont numberFont = ui::font(QStringLiteral("Times New Roman"), 12);
  for (const QPoint& at : placesTw) {
    const int k = int(cmdPick.size()) + 1;
    // Plain buttons in the light grey of the classic controls, as the frame's own are.
    auto* button = new ui::Button3D(QString::number(k), frame);
    button->setFaceColor(ui::vbColor(0x00C0C0C0));
    button->setObjectName(QStringLiteral("cmdPick%1").arg(k - 1));
    button->setGeometry(ui::rectTw(at.x(), at.y(), sizeTw.width(), sizeTw.height()));
    button->setFont(numberFont);
    button->setAccessibleName(QString::number(k));
    // The keys are the window's: a button keeps no focus that would take them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(k <= 3);
    connect(button, &QAbstractButton::clicked, this, [this, k] { playerMove(k); });
    cmdPick.push_back(button);
  }
}

void TakeAwayWindow::showPickButtons(int maxTake) {
  for (std::size_t i = 0; i < cmdPick.size(); ++i) cmdPick[i]->setVisible(int(i) < maxTake);
}

void TakeAwayWindow::computerMoving(bool on) {
  pickFrame_->setEnabled(!on);
}

std::vector<app::BoardCell> TakeAwayWindow::boardCells() const {
  if (!GameRunning()) return {};
  std::vector<app::BoardCell> cells;
  for (std::size_t i = 0; i < cmdPick.size(); ++i) {
    const QAbstractButton* button = cmdPick[i];
    if (button->isHidden()) continue;
    const QRect at(button->mapTo(this, QPoint(0, 0)), button->size());
    cells.push_back({.placeTw = QRect(ui::twips(at.x()), ui::twips(at.y()), ui::twips(at.width()),
                                      ui::twips(at.height())),
                     .name = pickName(int(i) + 1)});
  }
  return cells;
}

void TakeAwayWindow::activateCell(int index, bool /*other*/) {
  if (index >= 0 && index < int(cmdPick.size())) cmdPick[std::size_t(index)]->click();
}

void TakeAwayWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  // Only a key that types its digit counts: with Num Lock off a keypad key moves the cursor
  // (End, Down, ..) and types nothing, though it may still report the digit's key code.
  const bool digit = key >= Qt::Key_1 && key <= Qt::Key_9 &&
                     event->text() == QString(QChar(u'0' + (key - Qt::Key_0)));
  if (GameRunning() && mods == Qt::NoModifier && digit) {
    const int k = key - Qt::Key_0;
    if (k <= turns_.MaxTake) playerMove(k);
    return;
  }
  GameWindow::keyPressEvent(event);
}

}  // namespace games
