// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/row_of_five_window.h"

#include <QCoreApplication>

#include "ui/controls/line.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

// The menu's entry for this game; open builds a frmFive window.
constexpr app::GameEntry kRowOfFiveGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Row of Five"),
    .windowName = "frmFive",
    .helpContext = 8,
    .left = 5040,
    .top = 1680,
    .open = &app::openGameWindow<frmFive>};

using ui::vbColor;

namespace {

// Eight columns and eight rows of 600-twip cells from (120, 240), so the grid spans 4800 twips
// each way; clicks, painting, the win line and the cell list all place cells through it.
constexpr BoardGrid kGrid{
    .left = 120, .top = 240, .cell = 600, .columns = RowOfFive::kSize, .rows = RowOfFive::kSize};

// Built once, on the first call; the two side colours are listed in the same order as the red and
// blue words of discWords_.
const DiscLook& look() {
  static const DiscLook kLook{.ring = vbColor(0x0000FFFF),
                              .ringRadius = 0.4,
                              .discRadius = 0.33,
                              .sides = {vbColor(0x000000FF), vbColor(0x00FF0000)}};
  return kLook;
}

// The window's size, colours and sound files, and s.sides, which ties the options dialog to the
// FivePlayers, FiveDiff and FiveFirst settings.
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
  s.sides =
      app::TwoSidedFields{.name = "optFive",
                          .caption = QT_TRANSLATE_NOOP("app::OptionsDialog", "Row of Five Options"),
                          .players = &app::SettingsRecord::FivePlayers,
                          .diff = &app::SettingsRecord::FiveDiff,
                          .first = &app::SettingsRecord::FiveFirst};
  return s;
}

// In these texts \r breaks a line and %1 takes the player's number; a full grid and a concession,
// the results with no winner, have their own words.
TurnWords words() {
  return {.yourTurn = QCoreApplication::translate("games::frmFive", "\rYour Turn\rClick Grid",
                                                  "lblMessage"),
          .playerTurn = QCoreApplication::translate("games::frmFive",
                                                    "\rPlayer %1's Turn\rClick Grid", "lblMessage"),
          .computerTurn =
              QCoreApplication::translate("games::frmFive", "\rComputer's\rTurn", "lblMessage"),
          .computerPause = 1.0,
          .stopped = QCoreApplication::translate("games::frmFive", "\rGame Over\r", "lblMessage"),
          .over = QCoreApplication::translate("games::frmFive", "\rGame Over\r", "lblMessage"),
          .otherResults = {
              {RowOfFive::kGridFull, QCoreApplication::translate(
                                         "games::frmFive", "Board Full-No Winner!", "lblMessage")},
              {RowOfFive::kConcedes,
               QCoreApplication::translate("games::frmFive", "Computer Concedes!", "lblMessage")}}};
}

}  // namespace

frmFive::frmFive(app::frmMenu& menu) : TwoSidedWindow(menu, windowLayout(), game_, words()) {
  discWords_ = {.disc = {tr("red disc"), tr("blue disc")},
                .inColumn = {tr("red in column %1"), tr("blue in column %1")},
                .cell = {tr("Row %1, column %2, red disc"), tr("Row %1, column %2, blue disc")},
                .emptyCell = tr("Row %1, column %2, empty"),
                .row = tr("Row %1: %2"),
                .emptyRow = tr("Row %1: empty")};
  grid = layGridLines(this, kGrid, Qt::black, 2);
  linWin = new ui::Line(this, QStringLiteral("linWin"), vbColor(0x00FFFF00), 3);
  linWin->setAccessibleName(tr("Winning line"));
  linWin->hide();
  setPlayerLabels(ui::fixedLabel(this, {}, {5400, 240, 1455, 375}),
                  ui::fixedLabel(this, {}, {5400, 720, 1455, 375}));
  Shape1 = discKey(this, look(), discWords_,
                   {QRect{6960, 240, 400, 400}, QRect{6960, 720, 400, 400}}, {});
}

// An empty model before any game, so the first paint and the description show a clear grid.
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

// A press outside the grid gives column or row 0 and is ignored; a press on column 3, row 5
// becomes move 53.
void frmFive::MouseDownTw(int xTw, int yTw) {
  const int column = kGrid.columnAt(xTw);
  const int row = kGrid.rowAt(yTw);
  if (column != 0 && row != 0) playerMove(cellMove(column, row));
}

// A Cells index becomes a move number: index 45 is column (45 - 1) % 10 = 4 and row 9 - 44 / 10 =
// 5, so move 54; 0, the concession, stays 0, since no cell's move is 0.
int frmFive::chooseComputerMove() {
  const int e = game_.ComputerMove(random());
  return e == 0 ? 0 : cellMove(RowOfFive::columnOf(e), RowOfFive::rowOf(e));
}

MoveStatus frmFive::playMove(int move) {
  if (move == 0) {
    game_.Concede();
    return MoveStatus::kPlayed;
  }
  // Move 54 splits into column 4 and row 5; an occupied cell is refused and changes nothing.
  const int column = move % 10;
  const int row = move / 10;
  if (game_.at(column, row) != 0) return MoveStatus::kRefused;
  game_.PlaceDisc(column, row);
  describeBoard();
  // repaint draws only this disc's cell at once, so it shows while the sound plays; the test and
  // the change of turn come after.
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
  // The end cell is the run's last disc in the line's step direction; X(ce - 1) and X(ce) bound
  // column ce, Y(re - 1) and Y(re) row re. A win has at least five discs, so the four cells
  // counted back from the end are on the grid.
  switch (w.line) {
    // A run ending at column 7, row 3 is drawn from X(7) to X(2), across columns 3 to 7 at the
    // middle of row 3.
    case 1:  // leftwards from the right end of the row
      from = {X(ce), (Y(re - 1) + Y(re)) / 2};
      to = {X(ce - 5), from.y()};
      break;
    // From the top-left corner of the end cell to the bottom-right corner of the cell four down
    // and four right.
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
      describeDiscs(kGrid, discWords_, [this](int c, int r) { return game_.at(c, r); }));
  boardChanged();
}

std::vector<app::BoardCell> frmFive::boardCells() const {
  return discCells(kGrid, discWords_, [this](int c, int r) { return game_.at(c, r); });
}

void frmFive::activateCell(int index, bool /*other*/) {
  // Cell indices count along each row: index 10 is column 10 % 8 + 1 = 3, row 10 / 8 + 1 = 2.
  // Going through MouseDownTw at the cell's middle gives a keyboard choice the same checks and
  // move as a click.
  const QPoint at = cellMiddle(kGrid, index % kGrid.columns + 1, index / kGrid.columns + 1);
  MouseDownTw(at.x(), at.y());
}

}  // namespace games
