// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/jump_puzzle_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>

#include "app/options_dialog.h"
#include "app/settings.h"
#include "ui/controls/button3d.h"
#include "ui/twips.h"

namespace games {

namespace {

const QString kGo = QStringLiteral(":/pictures/go_sign.svg");
const QString kStop = QStringLiteral(":/pictures/stop_sign.svg");

QString resource(const char* name) {
  return name == nullptr ? QString() : QStringLiteral(":/pictures/%1").arg(QLatin1String(name));
}

}  // namespace

const QString JumpPuzzleWindow::kPickPuzzle = QStringLiteral("Pick Puzzle-Click GO");

HoleImage::HoleImage(int index, QWidget* parent) : ui::SvgPicture({}, parent), index_(index) {
  setObjectName(QStringLiteral("imgPeg%1").arg(index));
}

void HoleImage::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void HoleImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(index_);
}

JumpPuzzleWindow::JumpPuzzleWindow(app::frmMenu& menu, const app::GameWindowLayout& layout,
                                   const JumpBoardLook& look)
    : GameWindow(menu, layout), look_(look) {}

void JumpPuzzleWindow::addHole(int index, QPoint atTw, const QString& where) {
  auto* hole = new HoleImage(index, this);
  hole->setGeometry(ui::rectTw(atTw.x(), atTw.y(), 495, 495));
  hole->setAccessibleName(QStringLiteral("%1 hole %2").arg(where).arg(index % 100));
  connect(hole, &HoleImage::clicked, this, &JumpPuzzleWindow::holeClicked);
  imgPeg[index] = hole;
}

void JumpPuzzleWindow::addControlButton(const QRect& placeTw) {
  cmdControl = new ui::Button3D({}, this);
  cmdControl->setObjectName("cmdControl");
  cmdControl->setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  cmdControl->setPicture(kGo, {33, 33});
  cmdControl->setAccessibleName(QStringLiteral("GO"));
  connect(cmdControl, &QAbstractButton::clicked, this, &JumpPuzzleWindow::controlClicked);
}

void JumpPuzzleWindow::bindGameChoices(std::int16_t app::SettingsRecord::*field) {
  QButtonGroup* group = app::bindOptions(this, optGame, field);
  connect(group, &QButtonGroup::idClicked, this, [this] { SetUpPuzzle(); });
}

void JumpPuzzleWindow::controlClicked() {
  if (run_) {
    Stop();
  } else {
    Go();
  }
}

void JumpPuzzleWindow::Go() {
  fraGames->setEnabled(false);
  run_ = true;
  cmdControl->setPicture(kStop, {33, 33});
  cmdControl->setAccessibleName(QStringLiteral("STOP"));
  onGo();
}

void JumpPuzzleWindow::Stop() {
  clickFlag_ = false;
  run_ = false;
  fraGames->setEnabled(true);
  cmdControl->setPicture(kGo, {33, 33});
  cmdControl->setAccessibleName(QStringLiteral("GO"));
  onStop();
  setMessage(kPickPuzzle);
}

QString JumpPuzzleWindow::moveWhich() const {
  return QStringLiteral("Move Which %1?").arg(QLatin1String(look_.word));
}

void JumpPuzzleWindow::showHole(int index) {
  HoleImage* hole = imgPeg.at(index);
  const int code = index % 100;
  const bool filled = index > 100 ? puzzle().Goal(code) : puzzle().Piece(code);
  hole->setResource(resource(filled ? look_.piece : look_.empty));
  hole->setAccessibleDescription(filled ? QLatin1String(look_.word) : QStringLiteral("Empty"));
}

void JumpPuzzleWindow::showBoards() {
  for (const auto& [index, hole] : imgPeg) showHole(index);
}

void JumpPuzzleWindow::holeClicked(int index) {
  if (index > 100 || !clickFlag_) return;
  ClickHole(index);
}

void JumpPuzzleWindow::ClickHole(int p) {
  switch (play().ClickHole(p)) {
    case JumpPuzzle::Click::Removed:
      playSound(QStringLiteral("ding.wav"));
      showHole(p);
      setMessage(moveWhich());
      return;
    case JumpPuzzle::Click::Picked:
      playSound(QStringLiteral("ding.wav"));
      setMessage(QStringLiteral("Move Where?"));
      return;
    case JumpPuzzle::Click::RefusedPick:
      playSound(QStringLiteral("uhoh.wav"));
      return;
    case JumpPuzzle::Click::RefusedTarget:
      showMessageNow(moveWhich());
      playSound(QStringLiteral("uhoh.wav"));
      return;
    case JumpPuzzle::Click::Jumped:
    case JumpPuzzle::Click::Solved: {
      const JumpPuzzle::Move& move = puzzle().LastMove();
      for (int hole : {move.to, move.from, move.over}) {
        showHole(hole);
        imgPeg.at(hole)->repaint();
      }
      playSound(QStringLiteral("boing.wav"));
      if (puzzle().Solved()) {
        onSolved();
      } else {
        setMessage(moveWhich());
      }
      return;
    }
  }
}

}  // namespace games
