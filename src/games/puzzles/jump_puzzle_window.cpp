// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/jump_puzzle_window.h"

#include <QButtonGroup>
#include <QByteArray>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "app/options_dialog.h"
#include "app/settings.h"
#include "ui/controls/button3d.h"
#include "ui/controls/static_controls.h"
#include "ui/twips.h"

namespace games {

namespace {

// Go and Stop swap these two pictures on cmdControl.
const QString kGo = QStringLiteral(":/pictures/go_sign.svg");
const QString kStop = QStringLiteral(":/pictures/stop_sign.svg");

// A null name gives an empty resource, which is how a look with no empty-hole picture lets the
// board show through.
QString resource(const char* name) {
  return name == nullptr ? QString() : QStringLiteral(":/pictures/%1").arg(QLatin1String(name));
}

}  // namespace

// The object name carries the index, so a finished-board hole reads as imgPeg144 for code 44.
HoleImage::HoleImage(int index, const QString& name, QWidget* parent)
    : ui::SvgPicture({}, parent), index_(index), name_(name) {
  setObjectName(QStringLiteral("imgPeg%1").arg(index));
}

// Accepting the press makes Qt send the matching release to this widget, and the release is where
// the click is decided.
void HoleImage::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

// Only a left-button release inside the picture counts, so pressing and then dragging off the hole
// cancels the click.
void HoleImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(index_);
}

JumpPuzzleWindow::JumpPuzzleWindow(app::frmMenu& menu, const app::GameWindowLayout& layout,
                                   const JumpBoardLook& look, JumpBoardWords words)
    : GameWindow(menu, layout), look_(look), words_(std::move(words)) {}

// Each hole is 495 twips square and is keyed in imgPeg by `index`. Its clicks go to holeClicked,
// which drops finished-board holes.
void JumpPuzzleWindow::addHole(int index, QPoint atTw, const QString& name) {
  auto* hole = new HoleImage(index, name, this);
  hole->setGeometry(ui::rectTw(atTw.x(), atTw.y(), 495, 495));
  connect(hole, &HoleImage::clicked, this, &JumpPuzzleWindow::holeClicked);
  imgPeg[index] = hole;
}

// The button starts in its GO state, matching run_ being false.
void JumpPuzzleWindow::addControlButton(const QRect& placeTw) {
  cmdControl = new ui::Button3D({}, this);
  cmdControl->setObjectName("cmdControl");
  cmdControl->setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  cmdControl->setPicture(kGo, {33, 33});
  cmdControl->setAccessibleName(words_.go);
  connect(cmdControl, &QAbstractButton::clicked, this, &JumpPuzzleWindow::controlClicked);
}

void JumpPuzzleWindow::addGameChoices(const QRect& placeTw, const ui::FrameColors& colors,
                                      const QString& caption,
                                      const std::array<JumpChoice, 9>& choices) {
  // The option buttons take their captions as UTF-8, which a translation may need.
  std::array<QByteArray, 9> names;
  // `names` keeps the UTF-8 bytes alive, because optionFrame receives raw pointers into them.
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = choices[i].name.toUtf8();
  fraGames = ui::optionFrame(this, QStringLiteral("fraGames"), caption, placeTw, colors,
                             QStringLiteral("optGame"),
                             {{names[0].constData(), choices[0].atTw},
                              {names[1].constData(), choices[1].atTw},
                              {names[2].constData(), choices[2].atTw},
                              {names[3].constData(), choices[3].atTw},
                              {names[4].constData(), choices[4].atTw},
                              {names[5].constData(), choices[5].atTw},
                              {names[6].constData(), choices[6].atTw},
                              {names[7].constData(), choices[7].atTw},
                              {names[8].constData(), choices[8].atTw}},
                             optGame);
}

// bindOptions ties the nine options to the settings field. A click then sets the puzzle up again,
// so both boards show the new choice at once.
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
  // The choices are locked while a puzzle runs. run_ is set before onGo, and the focus check comes
  // after it, because onGo is where a window turns clicks on.
  fraGames->setEnabled(false);
  run_ = true;
  cmdControl->setPicture(kStop, {33, 33});
  cmdControl->setAccessibleName(words_.stop);
  onGo();
  // The holes take the keys as soon as they take clicks.
  if (clickFlag_ && boardCursor()) boardCursor()->setFocus(Qt::OtherFocusReason);
}

void JumpPuzzleWindow::setClickFlag(bool on) {
  // boardChanged must follow the flag, since boardCells lists no cells while clicks are off.
  clickFlag_ = on;
  boardChanged();
  // The keys go back to GO/STOP once the holes take no more, so Enter goes on meaning
  // something.
  if (!on && boardCursor() && boardCursor()->hasFocus()) cmdControl->setFocus();
}

void JumpPuzzleWindow::Stop() {
  // Clicks are turned off first, so focus leaves the board for cmdControl before the choices and
  // the GO picture come back.
  setClickFlag(false);
  run_ = false;
  fraGames->setEnabled(true);
  cmdControl->setPicture(kGo, {33, 33});
  cmdControl->setAccessibleName(words_.go);
  onStop();
  setMessage(words_.pickPuzzle);
}

void JumpPuzzleWindow::showHole(int index) {
  HoleImage* hole = imgPeg.at(index);
  // An index over 100 belongs to the finished board and shows the goal. For example, 144 gives
  // code 44 and reads Goal(44); a play hole reads Piece(code). Both boards' holes share the number
  // of the play hole.
  const int code = index % 100;
  const bool filled = index > 100 ? puzzle().Goal(code) : puzzle().Piece(code);
  hole->setResource(resource(filled ? look_.piece : look_.empty));
  hole->setAccessibleName(hole->name().arg(holeNumber(code)));
  hole->setAccessibleDescription(filled ? words_.full : words_.empty);
}

const std::vector<int>& JumpPuzzleWindow::readingOrder() const {
  // The order is built once, on the first call, from the play-board holes (under 100) only. It
  // sorts them by widget position, top row first, then left to right; the stable sort keeps map
  // order for ties. On the cross, row 7 sits at the top, so hole 73 is number 1.
  if (readingOrder_.empty()) {
    for (const auto& [index, hole] : imgPeg) {
      if (index < 100) readingOrder_.push_back(index);
    }
    std::stable_sort(readingOrder_.begin(), readingOrder_.end(), [this](int a, int b) {
      const QPoint pa = imgPeg.at(a)->pos(), pb = imgPeg.at(b)->pos();
      return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
  }
  return readingOrder_;
}

int JumpPuzzleWindow::holeNumber(int code) const {
  const auto& order = readingOrder();
  // Gives the 1-based position in reading order. A code missing from the order would get size + 1.
  return int(std::find(order.begin(), order.end(), code) - order.begin()) + 1;
}

QString JumpPuzzleWindow::holeName(int code) const {
  // Nothing on the board shows the piece picked to move: the name is the only place it shows.
  // A picked hole holds its piece until the jump.
  const QString& name = !puzzle().Piece(code) ? words_.emptyCell
                        : puzzle().ClickStep() == 2 && puzzle().PickedHole() == code
                            ? words_.pickedCell
                            : words_.fullCell;
  return name.arg(holeNumber(code));
}

std::vector<app::BoardCell> JumpPuzzleWindow::boardCells() const {
  // With clicks off there are no cells. The geometry is converted from pixels back to twips.
  if (!clickFlag_) return {};
  std::vector<app::BoardCell> cells;
  for (int code : readingOrder()) {
    const QRect at = imgPeg.at(code)->geometry();
    cells.push_back({.placeTw = QRect(ui::twips(at.x()), ui::twips(at.y()), ui::twips(at.width()),
                                      ui::twips(at.height())),
                     .name = holeName(code)});
  }
  return cells;
}

void JumpPuzzleWindow::activateCell(int index, bool /*other*/) {
  const auto& order = readingOrder();
  // The index counts in reading order. Out-of-range indices are ignored, and going through
  // holeClicked keeps the click-flag check.
  if (index >= 0 && index < int(order.size())) holeClicked(order[std::size_t(index)]);
}

void JumpPuzzleWindow::showBoards() {
  for (const auto& [index, hole] : imgPeg) showHole(index);
}

void JumpPuzzleWindow::holeClicked(int index) {
  // Finished-board holes never take clicks, and the play board takes none until
  // setClickFlag(true).
  if (index > 100 || !clickFlag_) return;
  ClickHole(index);
}

void JumpPuzzleWindow::ClickHole(int p) {
  switch (play().ClickHole(p)) {
    // Only the hole that lost its piece needs redrawing.
    case JumpPuzzle::Click::Removed:
      playSound(QStringLiteral("ding.wav"));
      showHole(p);
      setMessage(words_.moveWhich);
      return;
    case JumpPuzzle::Click::Picked:
      // A pick changes no picture; only the message and the hole's read-out name show it.
      playSound(QStringLiteral("ding.wav"));
      setMessage(words_.moveWhere);
      return;
    case JumpPuzzle::Click::RefusedPick:
      playSound(QStringLiteral("uhoh.wav"));
      return;
    case JumpPuzzle::Click::RefusedTarget:
      showMessageNow(words_.moveWhich);
      playSound(QStringLiteral("uhoh.wav"));
      return;
    case JumpPuzzle::Click::Jumped:
    case JumpPuzzle::Click::Solved: {
      const JumpPuzzle::Move& move = puzzle().LastMove();
      // All three holes of the jump are redrawn. repaint paints each one at once, without waiting
      // for the event loop.
      for (int hole : {move.to, move.from, move.over}) {
        showHole(hole);
        imgPeg.at(hole)->repaint();
      }
      playSound(QStringLiteral("boing.wav"));
      // A solved board goes to the window's onSolved; otherwise play asks for the next piece.
      if (puzzle().Solved()) {
        onSolved();
      } else {
        setMessage(words_.moveWhich);
      }
      return;
    }
  }
}

}  // namespace games
