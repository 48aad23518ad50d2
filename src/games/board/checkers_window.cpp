// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/checkers_window.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>

#include "app/helpers.h"
#include "app/settings.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/svg_picture.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x00FF0000);
const QColor kSquare = vbColor(0x000000FF);
const QColor kBlink = vbColor(0x00FF0000);
const QColor kLightSquare = vbColor(0x00FFC0C0);

const QString kUhOh = QStringLiteral("uhoh.wav");
const QString kBong = QStringLiteral("mtlbong.wav");
const QString kHiBong = QStringLiteral("hibong.wav");
const QString kTada = QStringLiteral("tada.wav");

const QString kYourTurn = QStringLiteral("\rYour Turn\rClick Checker");
const QString kYourMove = QStringLiteral("\rYour Move\rClick Checker");
const QString kRefused = QStringLiteral("\rYour Move\rClick on Checker");
const QString kMoveWhere = QStringLiteral("\rMove Where?");
const QString kJumpAgain = QStringLiteral("\rJump Again?");

// By piece code 1..4.
const QString kPictures[] = {{},
                             QStringLiteral(":/pictures/checker_your_man.svg"),
                             QStringLiteral(":/pictures/checker_your_king.svg"),
                             QStringLiteral(":/pictures/checker_computer_man.svg"),
                             QStringLiteral(":/pictures/checker_computer_king.svg")};
const QString kPieceNames[] = {QStringLiteral("empty"), QStringLiteral("your man"),
                               QStringLiteral("your king"), QStringLiteral("computer's man"),
                               QStringLiteral("computer's king")};

constexpr int kSquareSize = 615;

QRect squareTw(int row, int column) {
  return {3720 + 600 * (column - 1), 4320 - 600 * (row - 1), kSquareSize, kSquareSize};
}

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmCheck",
                          .caption = "Checkers",
                          .widthTw = 8655,
                          .heightTw = 5145,
                          .background = kBack,
                          .helpContext = 10,
                          .sounds = {"uhoh.wav", "mtlbong.wav", "hibong.wav", "tada.wav"}};
  s.choiceAtTw = {480, 3360};
  s.choiceBack = kBack;
  s.message = app::MessageStyle{
      .placeTw = {240, 1680, 3135, 1455}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x00FF0000)};
  s.sides = app::TwoSidedFields{.name = "optCheck",
                                .caption = "Checkers Options",
                                .players = nullptr,
                                .diff = &app::SettingsRecord::CheckDiff,
                                .first = &app::SettingsRecord::CheckFirst};
  return s;
}

}  // namespace

CheckerSquare::CheckerSquare(QWidget* parent, int square)
    : QWidget(parent), square_(square), back_(kSquare) {
  setObjectName(QStringLiteral("picBox%1").arg(square));
  setAccessibleName(QStringLiteral("Row %1, column %2").arg(square / 10).arg(square % 10));
}

void CheckerSquare::setPicture(const QString& resource) {
  if (resource == picture_) return;
  picture_ = resource;
  update();
}

void CheckerSquare::setBackColor(const QColor& back) {
  back_ = back;
  update();
}

void CheckerSquare::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), back_);
  if (!picture_.isEmpty())
    painter.drawPixmap(0, 0, ui::svgPixmap(picture_, size(), devicePixelRatioF()));
}

// Taken here, so a press on a square never reaches the window as a click beside the board.
void CheckerSquare::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void CheckerSquare::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(square_);
}

frmCheck::frmCheck(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  // The person always plays the computer here, so the labels never change.
  const ui::LabelLook side{.back = kBack, .fore = vbColor(0x0000FFFF)};
  ui::Label* you = ui::fixedLabel(this, {}, {360, 240, 1215, 375}, "You", side);
  ui::Label* computer = ui::fixedLabel(this, {}, {360, 960, 1335, 375}, "Computer", side);
  setPlayerLabels(you, computer);

  const QPoint keyAt[] = {{}, {1920, 120}, {2640, 120}, {1920, 840}, {2640, 840}};
  for (int code = 1; code <= 4; ++code) {
    auto* key = new ui::SvgPicture(kPictures[code], this);
    key->setObjectName(QStringLiteral("picCheck%1").arg(code));
    key->setAccessibleName(kPieceNames[code].left(1).toUpper() + kPieceNames[code].mid(1));
    key->setGeometry(ui::rectTw(keyAt[code].x(), keyAt[code].y(), kSquareSize, kSquareSize));
    picCheck[std::size_t(code)] = key;
  }

  std::size_t light = 0;
  for (int r = 8; r >= 1; --r) {
    for (int c = 1; c <= 8; ++c) {
      const int n = 10 * r + c;
      if (!Checkers::dark(n)) {
        const QByteArray name = "Shape1" + QByteArray::number(int(light));
        Shape1[light++] =
            new ui::Shape(this, name.constData(), squareTw(r, c), kLightSquare, kLightSquare, 0);
        continue;
      }
      auto* square = new CheckerSquare(this, n);
      const QRect place = squareTw(r, c);
      square->setGeometry(ui::rectTw(place.x(), place.y(), place.width(), place.height()));
      connect(square, &CheckerSquare::clicked, this, &frmCheck::SquareClicked);
      picBox[std::size_t(n)] = square;
    }
  }

  const QFont buttonFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
  const char* captions[] = {"&Yes", "&No"};
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
    button->setObjectName(QStringLiteral("cmdAnswer%1").arg(i));
    button->setFont(buttonFont);
    button->setGeometry(ui::rectTw(1080 + 840 * i, 2640, 735, 375));
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, i] { answer(i == 0); });
    cmdAnswer[std::size_t(i)] = button;
  }
  cmdAnswer[1]->setDefault(true);
  setKeyPreview(true);
}

void frmCheck::onLoad() {
  game_ = Checkers();
  describeBoard();
}

void frmCheck::onNewGame() {
  // The board takes the keys, so Enter in mid-game presses no frame button.
  setFocus();
  for (CheckerSquare* square : picBox)
    if (square != nullptr) square->setPicture({});
  game_.NewGame(
      {.difficulty = app::Settings.CheckDiff, .computerFirst = app::Settings.CheckFirst == 1});
  for (const Checkers::Placed& p : Checkers::StartPosition()) ShowPiece(p.square, p.code);
  AnswerState = kNoQuestion;
  for (QPushButton* button : cmdAnswer) button->hide();
  // The computer's opening move can end the game as any later one can.
  if (app::Settings.CheckFirst == 1 && computerTurn(QStringLiteral("Turn"))) return;
  setMessage(kYourTurn);
  ClickState = kChooseChecker;
}

void frmCheck::SquareClicked(int n) {
  if (!GameRunning() || AnswerState == kAsking) return;
  if (AnswerState == kAnswered) {
    AnswerState = kNoQuestion;
    if (answer_) {
      from_ = JumpSquare;
      ClickState = kChooseNextJump;
      setMessage(kMoveWhere);
    } else if (!computerTurn(QStringLiteral("Move"))) {
      ClickState = kChooseChecker;
      setMessage(kYourMove);
    }
    return;
  }
  if (ClickState == kChooseChecker) {
    if (!Checkers::yours(game_.at(n))) {
      refuse();
      return;
    }
    from_ = n;
    MovingPiece = game_.at(n);
    ClickState = kChooseTarget;
    playSound(kBong, 1);
    setMessage(kMoveWhere);
    return;
  }
  const Checkers::Step step =
      game_.PlayYourMove(from_, n, MovingPiece, ClickState == kChooseNextJump);
  if (step.jumped < 0) {
    refuse();
    return;
  }
  MovingPiece = step.piece;
  playSound(kBong, 1);
  ShowPiece(n, MovingPiece);
  ShowPiece(from_, Checkers::kEmpty);
  if (step.jumped == 0) {
    if (!computerTurn(QStringLiteral("Move"))) {
      ClickState = kChooseChecker;
      setMessage(kYourMove);
    }
    return;
  }
  ShowPiece(step.jumped, Checkers::kEmpty);
  if (game_.CapturedByYou == Checkers::kPieces) {
    playSound(kTada);
    EndGame();
    return;
  }
  JumpSquare = n;
  ask();
}

void frmCheck::ask() {
  setMessage(kJumpAgain);
  for (QPushButton* button : cmdAnswer) button->show();
  AnswerState = kAsking;
}

void frmCheck::refuse() {
  playSound(kUhOh);
  if (ClickState == kChooseNextJump) {
    ask();
    return;
  }
  setMessage(kRefused);
  ClickState = kChooseChecker;
}

void frmCheck::answer(bool yes) {
  for (QPushButton* button : cmdAnswer) button->hide();
  repaint(cmdAnswer[0]->geometry().united(cmdAnswer[1]->geometry()));
  answer_ = yes;
  AnswerState = kAnswered;
  SquareClicked(0);
}

bool frmCheck::KeyPreview(QKeyEvent* event) {
  // While the question waits, Enter answers it: No unless Yes has the focus. Hidden, the
  // buttons take no key at all.
  if (AnswerState != kAsking || !cmdAnswer[1]->isVisible()) return false;
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  const bool yes = focusWidget() == cmdAnswer[0];
  if (!yes && focusWidget() != nullptr && focusWidget() != this && focusWidget() != cmdAnswer[1] &&
      qobject_cast<QAbstractButton*>(focusWidget()))
    return false;  // another button with the focus takes its own Enter
  cmdAnswer[yes ? 0 : 1]->click();
  return true;
}

bool frmCheck::computerTurn(const QString& intro) {
  showMessageNow(QStringLiteral("Computer's\r") + intro);
  app::Wait(1.0);
  savedMessage_ = lblMessage->text();
  for (const Checkers::Step& step : game_.ComputerMove(random())) ShowComputerStep(step);
  const int result = game_.GameResult;
  if (game_.CapturedByComputer != Checkers::kPieces && result != Checkers::kGaveUp &&
      result != Checkers::kConfused)
    return false;
  playSound(kTada);
  EndGame();
  return true;
}

void frmCheck::ShowComputerStep(const Checkers::Step& step) {
  showMessageNow(savedMessage_ + QStringLiteral("\rFrom Here"));
  blink(step.from);
  app::Wait(0.5);
  showMessageNow(savedMessage_ + QStringLiteral("\rTo Here"));
  blink(step.to);
  app::Wait(0.5);
  playSound(kHiBong, 1);
  ShowPiece(step.to, step.piece);
  ShowPiece(step.from, Checkers::kEmpty);
  if (step.jumped != 0) ShowPiece(step.jumped, Checkers::kEmpty);
}

void frmCheck::blink(int square) {
  CheckerSquare* box = picBox[std::size_t(square)];
  for (int i = 0; i < 3; ++i) {
    for (const QColor& colour : {kBlink, kSquare}) {
      box->setBackColor(colour);
      box->repaint();
      app::Wait(0.2);
    }
  }
}

void frmCheck::ShowPiece(int n, int code) {
  static const std::array<bool, 5> kDrawable = [] {
    std::array<bool, 5> ok{};
    for (int c = 1; c <= 4; ++c) ok[std::size_t(c)] = QSvgRenderer(kPictures[c]).isValid();
    return ok;
  }();
  picBox[std::size_t(n)]->setPicture(kPictures[code]);
  picBox[std::size_t(n)]->setAccessibleDescription(kPieceNames[code]);
  game_.set(n, code);
  if (code != Checkers::kEmpty && !kDrawable[std::size_t(code)])
    game_.GameResult = Checkers::kConfused;
  describeBoard();
}

void frmCheck::MouseDownTw(int xTw, int yTw) {
  // Only the window's own background and the light squares refuse a click: a press on a
  // label, the message or a key picture reaches the window too, and means nothing.
  QWidget* on = childAt(ui::pointTw(xTw, yTw));
  if (on != nullptr && std::find(Shape1.begin(), Shape1.end(), on) == Shape1.end()) return;
  if (GameRunning()) playSound(kUhOh);
}

void frmCheck::onEndGame() {
  game_.Stop();
  for (QPushButton* button : cmdAnswer) button->hide();
  static const QHash<int, QString> kResults{
      {1, QStringLiteral("You Win!")},
      {2, QStringLiteral("Computer Wins!")},
      {Checkers::kGaveUp, QStringLiteral("Computer Gives Up!")},
      {Checkers::kConfused, QStringLiteral("Computer is confused ...")}};
  setMessage(QStringLiteral("\rGame Over\r") + kResults.value(game_.GameResult));
  game_.GameResult = 0;
}

void frmCheck::describeBoard() {
  QStringList rows;
  for (int r = 8; r >= 1; --r) {
    QStringList pieces;
    for (int c = 1; c <= 8; ++c) {
      const int code = game_.at(10 * r + c);
      if (code > 0) pieces << QStringLiteral("%1 in column %2").arg(kPieceNames[code]).arg(c);
    }
    rows << QStringLiteral("Row %1: %2")
                .arg(r)
                .arg(pieces.isEmpty() ? QStringLiteral("empty")
                                      : pieces.join(QStringLiteral(", ")));
  }
  setAccessibleDescription(rows.join(QStringLiteral("; ")) +
                           QStringLiteral(". You have taken %1, the computer %2")
                               .arg(game_.CapturedByYou)
                               .arg(game_.CapturedByComputer));
}

}  // namespace games
