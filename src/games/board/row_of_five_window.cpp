// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/row_of_five_window.h"

#include "games/board/disc_board.h"
#include "ui/controls/line.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

constexpr app::GameEntry kRowOfFiveGame{.caption = "Row of Five",
                                        .windowName = "frmFive",
                                        .helpContext = 8,
                                        .left = 5040,
                                        .top = 1680,
                                        .open = &app::openGameWindow<frmFive>};

using ui::vbColor;

namespace {

constexpr BoardGrid kGrid{
    .left = 120, .top = 240, .cell = 600, .columns = RowOfFive::kSize, .rows = RowOfFive::kSize};

const DiscLook& look() {
  static const DiscLook kLook{.ring = vbColor(0x0000FFFF),
                              .ringRadius = 0.4,
                              .discRadius = 0.33,
                              .sides = {vbColor(0x000000FF), vbColor(0x00FF0000)},
                              .names = {QStringLiteral("red"), QStringLiteral("blue")}};
  return kLook;
}

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kRowOfFiveGame,
                          .widthTw = 7950,
                          .heightTw = 5190,
                          .background = vbColor(0x00FFFFFF),
                          .sounds = {"uhoh.wav", "zipecho.wav", "tada.wav"}};
  s.choiceAtTw = {5160, 3480};
  s.choiceBack = vbColor(0x00000000);
  s.message = app::MessageStyle{.placeTw = {5280, 1440, 2415, 1455},
                                .back = vbColor(0x0000FFFF),
                                .fore = vbColor(0x00FF0000)};
  s.sides = app::TwoSidedFields{.name = "optFive",
                                .caption = "Row of Five Options",
                                .players = &app::SettingsRecord::FivePlayers,
                                .diff = &app::SettingsRecord::FiveDiff,
                                .first = &app::SettingsRecord::FiveFirst};
  return s;
}

TurnWords words() {
  return {.yourTurn = QStringLiteral("\rYour Turn\rClick Grid"),
          .playerTurn = QStringLiteral("\rPlayer %1's Turn\rClick Grid"),
          .computerTurn = QStringLiteral("\rComputer's\rTurn"),
          .computerPause = 1.0,
          .stopped = QStringLiteral("\rGame Over\r"),
          .over = QStringLiteral("\rGame Over\r"),
          .otherResults = {{RowOfFive::kGridFull, QStringLiteral("Board Full-No Winner!")},
                           {RowOfFive::kConcedes, QStringLiteral("Computer Concedes!")}}};
}

}  // namespace

frmFive::frmFive(app::frmMenu& menu) : TwoSidedWindow(menu, windowLayout(), game_, words()) {
  grid = layGridLines(this, kGrid, Qt::black, 2);
  linWin = new ui::Line(this, QStringLiteral("linWin"), vbColor(0x00FFFF00), 3);
  linWin->setAccessibleName(QStringLiteral("Winning line"));
  linWin->hide();
  setPlayerLabels(ui::fixedLabel(this, {}, {5400, 240, 1455, 375}),
                  ui::fixedLabel(this, {}, {5400, 720, 1455, 375}));
  Shape1 = discKey(this, look(), {QRect{6960, 240, 400, 400}, QRect{6960, 720, 400, 400}}, {});
}

void frmFive::onLoad() {
  game_.Clear();
  describeBoard();
}

void frmFive::startGame(const NewGameChoices& choices) {
  linWin->hide();
  game_.NewGame(choices);
  describeBoard();
  update();
}

void frmFive::MouseDownTw(int xTw, int yTw) {
  const int column = kGrid.columnAt(xTw);
  const int row = kGrid.rowAt(yTw);
  if (column != 0 && row != 0) playerMove(cellMove(column, row));
}

int frmFive::chooseComputerMove() {
  const int e = game_.ComputerMove(random());
  return e == 0 ? 0 : cellMove(RowOfFive::columnOf(e), RowOfFive::rowOf(e));
}

MoveStatus frmFive::playMove(int move) {
  if (move == 0) {
    game_.Concede();
    return MoveStatus::kPlayed;
  }
  const int column = move % 10;
  const int row = move / 10;
  if (game_.at(column, row) != 0) return MoveStatus::kRefused;
  game_.PlaceDisc(column, row);
  describeBoard();
  repaint(discRect(kGrid, column, row));
  playSound(QStringLiteral("zipecho.wav"));
  game_.EndMove(column, row);
  if (game_.winner() != 0) ShowWinLine();
  return MoveStatus::kPlayed;
}

void frmFive::ShowWinLine() {
  const RowOfFive::WinLine& w = game_.winLine;
  const int ce = w.column;
  const int re = w.row;
  auto X = [](int k) { return kGrid.x(k); };
  auto Y = [](int k) { return kGrid.y(k); };
  // Five cells back from the end cell of the run, edge to edge.
  QPoint from;
  QPoint to;
  switch (w.line) {
    case 1:  // leftwards from the right end of the row
      from = {X(ce), (Y(re - 1) + Y(re)) / 2};
      to = {X(ce - 5), from.y()};
      break;
    case 2:  // down to the right from the upper-left end
      from = {X(ce - 1), Y(re - 1)};
      to = {X(ce + 4), Y(re + 4)};
      break;
    case 3:  // down the column from its top
      from = {(X(ce - 1) + X(ce)) / 2, Y(re - 1)};
      to = {from.x(), Y(re + 4)};
      break;
    default:  // up to the right, ending at the upper-right end
      from = {X(ce - 5), Y(re + 4)};
      to = {X(ce), Y(re - 1)};
      break;
  }
  linWin->setPointsTw(from, to);
  linWin->raise();
  linWin->show();
}

void frmFive::paintEvent(QPaintEvent*) {
  paintDiscs(*this, kGrid, look(), [this](int c, int r) { return game_.at(c, r); });
}

void frmFive::describeBoard() {
  setAccessibleDescription(
      describeDiscs(kGrid, look(), [this](int c, int r) { return game_.at(c, r); }));
  boardChanged();
}

std::vector<app::BoardCell> frmFive::boardCells() const {
  return discCells(kGrid, look(), [this](int c, int r) { return game_.at(c, r); });
}

void frmFive::activateCell(int index, bool /*other*/) {
  const QPoint at = cellMiddle(kGrid, index % kGrid.columns + 1, index / kGrid.columns + 1);
  MouseDownTw(at.x(), at.y());
}

}  // namespace games
