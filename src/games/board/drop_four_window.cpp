// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/drop_four_window.h"

#include <QMouseEvent>
#include <QStringList>
#include <cmath>

#include "app/helpers.h"
#include "app/options_dialog.h"
#include "app/random.h"
#include "app/settings.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/svg_picture.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

using ui::vbColor;

namespace {

// The grid, in twips: vertical line k at X(k), horizontal line k at Y(k), one cell between.
constexpr int kCell = 720;
constexpr int kLeft = 120;
constexpr int kTop = 720;
constexpr int X(int k) {
  return kLeft + kCell * k;
}
constexpr int Y(int k) {
  return kTop + kCell * k;
}
constexpr int kBottom = Y(DropFour::kRows);    // 5040
constexpr int kRight = X(DropFour::kColumns);  // 5160
constexpr int kPieceSize = 495;

const QString kBalls[] = {QStringLiteral(":/pictures/ball_orange.svg"),
                          QStringLiteral(":/pictures/ball_bw.svg")};
const QString kBallNames[] = {QStringLiteral("Orange ball"),
                              QStringLiteral("Black-and-white ball")};

const QString kYourTurn = QStringLiteral("Your Turn\rClick Column");
const QString kComputersTurn = QStringLiteral("Computer's\rTurn");

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmFour",
                          .caption = "Drop Four",
                          .widthTw = 8235,
                          .heightTw = 5190,
                          .background = vbColor(0x00FFFF00),
                          .helpContext = 7,
                          .sounds = {"uhoh.wav", "pboing1.wav", "tada.wav"}};
  s.choiceAtTw = {5400, 3600};
  s.choiceBack = vbColor(0x00FF0000);
  s.message = app::MessageStyle{.placeTw = {5520, 2280, 2295, 1215},
                                .back = vbColor(0x00FFFFFF),
                                .fore = vbColor(0x00FF0000)};
  return s;
}

// A piece on the grid: it takes the clicks made on it, so they choose no column.
class PiecePicture : public ui::SvgPicture {
 public:
  using SvgPicture::SvgPicture;

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

frmFour::frmFour(app::frmMenu& menu)
    : GameWindow(menu, windowLayout()), random_(&app::globalRandom()) {
  for (int k = 0; k <= DropFour::kColumns; ++k) {
    Line1[std::size_t(k)] = new ui::Line(this, QStringLiteral("Line1%1").arg(k), Qt::black, 3);
    Line1[std::size_t(k)]->setPointsTw({X(k), kTop}, {X(k), kBottom});
  }
  for (int k = 0; k <= DropFour::kRows; ++k) {
    Line2[std::size_t(k)] = new ui::Line(this, QStringLiteral("Line2%1").arg(k), Qt::black, 3);
    Line2[std::size_t(k)]->setPointsTw({kLeft, Y(k)}, {kRight, Y(k)});
  }
  linWin = new ui::Line(this, QStringLiteral("linWin"), vbColor(0x00FF0000), 3);
  linWin->setAccessibleName(QStringLiteral("Winning line"));
  linWin->hide();

  fraKey = ui::panel(this, "fraChoice1", {5400, 600, 2655, 1575}, vbColor(0x00FF0000));
  const ui::LabelLook side{.back = vbColor(0x00FF0000), .fore = vbColor(0x0000FFFF)};
  ui::Label* first = ui::fixedLabel(fraKey, {}, {240, 360, 1455, 375}, {}, side);
  ui::Label* second = ui::fixedLabel(fraKey, {}, {240, 960, 1455, 375}, {}, side);
  setPlayerLabels(first, second, &app::SettingsRecord::FourPlayers);
  for (int i = 0; i < 2; ++i) {
    auto* ball = new ui::SvgPicture(kBalls[i], fraKey);
    ball->setObjectName(QStringLiteral("imgBall%1").arg(i));
    ball->setAccessibleName(kBallNames[i]);
    ball->setGeometry(ui::rectTw(1920, 240 + 600 * i, kPieceSize, kPieceSize));
    imgBall[std::size_t(i)] = ball;
  }
  setOptionsDialog([](GameWindow* window) { return new app::optFour(window); });
}

void frmFour::onLoad() {
  uhoh_ = sound(QStringLiteral("uhoh.wav"));
  pboing_ = sound(QStringLiteral("pboing1.wav"));
  tada_ = sound(QStringLiteral("tada.wav"));
  game_.Clear();
  describeBoard();
}

bool frmFour::twoPlayers() const {
  return app::Settings.FourPlayers == 2;
}

void frmFour::showMessageNow(const QString& text) {
  setMessage(text);
  if (lblMessage) lblMessage->repaint();
}

void frmFour::showTurn() {
  if (twoPlayers()) {
    showMessageNow(QStringLiteral("Player %1's Turn\rClick Column").arg(game_.Turn));
  } else {
    showMessageNow(kYourTurn);
  }
}

void frmFour::onNewGame() {
  linWin->hide();
  game_.RandomMoveChance = DropFour::RandomMoveChanceFor(app::Settings.FourDiff);
  for (ui::SvgPicture* piece : imgBoard) delete piece;
  imgBoard.clear();
  game_.Clear();
  describeBoard();
  update();

  if (!twoPlayers() && app::Settings.FourFirst == 1) {
    showMessageNow(kComputersTurn);
    game_.Turn = 2;
    const int column = DropFour::FirstComputerColumn(*random_);
    AddPiece(column);
    app::Wait(0.5);
    DropPiece(column);
  }
  game_.Turn = 1;
  showTurn();
}

void frmFour::onEndGame() {
  const bool two = twoPlayers();
  switch (game_.GameResult) {
    case DropFour::kGoesOn:  // stopped
      setMessage(QStringLiteral("\rGame Over\r"));
      break;
    case 1:
      setMessage(two ? QStringLiteral("Game Over\rPlayer 1 Wins!")
                     : QStringLiteral("Game Over\rYou Win!"));
      break;
    case 2:
      setMessage(two ? QStringLiteral("Game Over\rPlayer 2 Wins!")
                     : QStringLiteral("Game Over\rComputer Wins!"));
      break;
    default:
      setMessage(QStringLiteral("Game Over\rNo Winner!"));
      break;
  }
  game_.GameResult = DropFour::kGoesOn;
}

void frmFour::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position() * ui::kTwipsPerPixel;
  MouseDownTw(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
}

void frmFour::MouseDownTw(int xTw, int yTw) {
  if (!GameRunning() || yTw > kBottom || xTw <= kLeft || xTw > kRight) return;
  const int column = (xTw - kLeft - 1) / kCell + 1;
  if (game_.ColumnFull(column)) {
    app::PlayWave(uhoh_, 0);
    return;
  }
  AddPiece(column);
  app::Wait(1.0);
  const int row = DropPiece(column);
  game_.CheckFour(column, row);

  if (game_.GameResult == DropFour::kGoesOn) {
    game_.Turn = 3 - game_.Turn;
    if (twoPlayers()) {
      showTurn();
      return;
    }
    showMessageNow(kComputersTurn);
    ComputerMove();
    if (game_.GameResult == DropFour::kGoesOn) {
      game_.Turn = 1;
      showMessageNow(kYourTurn);
      return;
    }
  }
  finish();
}

void frmFour::ComputerMove() {
  const int column = game_.ComputerColumn(*random_);
  if (column == 0) return;  // no move found: the game ends without a winner
  AddPiece(column);
  app::Wait(0.5);
  const int row = DropPiece(column);
  game_.CheckFour(column, row);
}

void frmFour::AddPiece(int column) {
  const int side = game_.Turn;
  auto* piece = new PiecePicture(kBalls[side - 1], this);
  piece->setObjectName(QStringLiteral("imgBoard%1").arg(imgBoard.size() + 1));
  piece->setAccessibleName(kBallNames[side - 1]);
  // Centred in its column, in the row-high space just above the grid.
  const int inset = (kCell - kPieceSize) / 2;
  piece->setGeometry(
      ui::rectTw(X(column - 1) + inset, Y(0) - kCell + inset, kPieceSize, kPieceSize));
  piece->stackUnder(linWin);
  imgBoard.push_back(piece);
  piece->show();
  piece->repaint();
}

int frmFour::DropPiece(int column) {
  ui::SvgPicture* piece = imgBoard.back();
  const int row = game_.LandingRow(column);
  for (int r = 1; r <= row; ++r) {
    const QRect before = piece->geometry();
    piece->move(before.x(), ui::px(Y(r) - kCell + (kCell - kPieceSize) / 2));
    // Where the piece was shows the window behind it again before the step sounds.
    repaint(before.adjusted(-1, -1, 1, 1));
    piece->repaint();
    app::PlayWave(pboing_, 0);
  }
  game_.DropPiece(column);
  describeBoard();
  return row;
}

void frmFour::ShowWinLine() {
  const DropFour::WinLine& w = game_.winLine;
  const int ce = w.column;
  const int re = w.row;
  QPoint from;
  QPoint to;
  switch (w.direction) {
    case 1:  // down the column from its top piece
      from = {(X(ce - 1) + X(ce)) / 2, Y(re - 1)};
      to = {from.x(), Y(re + 3)};
      break;
    case 2:  // along the row from its rightmost piece
      from = {X(ce), (Y(re - 1) + Y(re)) / 2};
      to = {X(ce - 4), from.y()};
      break;
    case 3:  // up the falling diagonal from its lowest piece
      from = {X(ce), Y(re)};
      to = {X(ce - 4), Y(re - 4)};
      break;
    default:  // up the rising diagonal from its lowest piece
      from = {X(ce - 1), Y(re)};
      to = {X(ce + 3), Y(re - 4)};
      break;
  }
  linWin->setPointsTw(from, to);
  linWin->raise();
  linWin->show();
}

void frmFour::finish() {
  if (game_.GameResult > 0) ShowWinLine();
  EndGame();
  if (lblMessage) lblMessage->repaint();
  app::PlayWave(tada_, 0);
}

void frmFour::describeBoard() {
  // Each column from the bottom up, for screen readers.
  QStringList columns;
  for (int c = 1; c <= DropFour::kColumns; ++c) {
    QStringList cells;
    for (int r = DropFour::kRows; r >= 1 && game_.at(c, r) != 0; --r)
      cells << (game_.at(c, r) == 1 ? QStringLiteral("orange") : QStringLiteral("black-and-white"));
    columns << QStringLiteral("Column %1: %2")
                   .arg(c)
                   .arg(cells.isEmpty() ? QStringLiteral("empty")
                                        : cells.join(QStringLiteral(", ")));
  }
  setAccessibleDescription(columns.join(QStringLiteral("; ")));
}

}  // namespace games
