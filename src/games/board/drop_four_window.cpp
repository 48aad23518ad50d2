// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/drop_four_window.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>

#include "app/helpers.h"
#include "app/settings.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/svg_picture.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// The menu's entry for Drop Four: its caption is marked for translation in the app::GameEntry
// context, and open builds the window through openGameWindow<frmFour>.
constexpr app::GameEntry kDropFourGame{.caption = QT_TRANSLATE_NOOP("app::GameEntry", "Drop Four"),
                                       .windowName = "frmFour",
                                       .helpContext = 7,
                                       .left = 5040,
                                       .top = 960,
                                       .open = &app::openGameWindow<frmFour>};

using ui::vbColor;

namespace {

// Seven columns by six rows of 720-twip cells. AddPiece shows a new piece one cell above y(0), and
// boardCells and MouseDownTw let that strip choose a column too.
constexpr BoardGrid kGrid{
    .left = 120, .top = 720, .cell = 720, .columns = DropFour::kColumns, .rows = DropFour::kRows};
// Smaller than a cell, so a piece sits inside the grid lines. The inset (720 − 495) / 2 comes to
// 112 twips on each side, by integer division.
constexpr int kPieceSize = 495;

// Indexed by side − 1 here, in AddPiece and in the key: side 1 is the orange ball and side 2 the
// black-and-white one.
const QString kBalls[] = {QStringLiteral(":/pictures/ball_orange.svg"),
                          QStringLiteral(":/pictures/ball_bw.svg")};
// Read at display, in the language of the window.
const char* const kBallNames[] = {QT_TRANSLATE_NOOP("games::frmFour", "Orange ball"),
                                  QT_TRANSLATE_NOOP("games::frmFour", "Black-and-white ball")};

// The window's fixed look: size, colours, the place of the choice box and message, and the
// settings fields the options dialog uses for this game. pboing1.wav is the step sound of
// DropPiece.
app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kDropFourGame,
                          .widthTw = 8235,
                          .heightTw = 5190,
                          .background = vbColor(0x00FFFF00),
                          .sounds = {"uhoh.wav", "pboing1.wav", "tada.wav"}};
  s.choiceAtTw = {5400, 3600};
  s.choiceBack = vbColor(0x00FF0000);
  s.message = app::MessageStyle{.placeTw = {5520, 2280, 2295, 1215},
                                .back = vbColor(0x00FFFFFF),
                                .fore = vbColor(0x00FF0000)};
  s.sides =
      app::TwoSidedFields{.name = "optFour",
                          .caption = QT_TRANSLATE_NOOP("app::OptionsDialog", "Drop Four Options"),
                          .players = &app::SettingsRecord::FourPlayers,
                          .diff = &app::SettingsRecord::FourDiff,
                          .first = &app::SettingsRecord::FourFirst,
                          .closeButton = false};
  return s;
}

// Both kGridFull and kNoMove end with the same No Winner! text.
TurnWords words() {
  return {.yourTurn = QCoreApplication::translate("games::frmFour", "Your Turn\rClick Column",
                                                  "lblMessage"),
          .playerTurn = QCoreApplication::translate("games::frmFour",
                                                    "Player %1's Turn\rClick Column", "lblMessage"),
          .computerTurn =
              QCoreApplication::translate("games::frmFour", "Computer's\rTurn", "lblMessage"),
          // The computer's piece shows above its column for a pause of its own.
          .computerPause = 0,
          .stopped = QCoreApplication::translate("games::frmFour", "\rGame Over\r", "lblMessage"),
          .over = QCoreApplication::translate("games::frmFour", "Game Over\r", "lblMessage"),
          .otherResults = {{DropFour::kGridFull, QCoreApplication::translate(
                                                     "games::frmFour", "No Winner!", "lblMessage")},
                           {DropFour::kNoMove, QCoreApplication::translate(
                                                   "games::frmFour", "No Winner!", "lblMessage")}}};
}

// A piece on the grid: it takes the clicks made on it, so they choose no column.
class PiecePicture : public ui::SvgPicture {
 public:
  using SvgPicture::SvgPicture;

 protected:
  // Accepting the press without calling the base handler keeps Qt from passing it on to the window
  // underneath.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

// Lays out the grid lines, a hidden win line, and the key panel with the two player labels and a
// ball beside each. game_ is handed to the base along with the layout and texts.
frmFour::frmFour(app::frmMenu& menu) : TwoSidedWindow(menu, windowLayout(), game_, words()) {
  grid = layGridLines(this, kGrid, Qt::black, 3);
  linWin = new ui::Line(this, QStringLiteral("linWin"), vbColor(0x00FF0000), 3);
  linWin->setAccessibleName(tr("Winning line"));
  linWin->hide();

  fraKey = ui::panel(this, "fraChoice1", {5400, 600, 2655, 1575}, vbColor(0x00FF0000));
  fraKey->setAccessibleName(tr("Players"));
  const ui::LabelLook side{.back = vbColor(0x00FF0000), .fore = vbColor(0x0000FFFF)};
  setPlayerLabels(ui::fixedLabel(fraKey, {}, {240, 360, 1455, 375}, {}, side),
                  ui::fixedLabel(fraKey, {}, {240, 960, 1455, 375}, {}, side));
  for (int i = 0; i < 2; ++i) {
    auto* ball = new ui::SvgPicture(kBalls[i], fraKey);
    ball->setObjectName(QStringLiteral("imgBall%1").arg(i));
    ball->setAccessibleName(QCoreApplication::translate("games::frmFour", kBallNames[i]));
    ball->setGeometry(ui::rectTw(1920, 240 + 600 * i, kPieceSize, kPieceSize));
    imgBall[std::size_t(i)] = ball;
  }
}

void frmFour::onLoad() {
  game_.Clear();
  describeBoard();
}

void frmFour::startGame(const NewGameChoices& choices) {
  linWin->hide();
  // The piece widgets are deleted and the vector is emptied before NewGame. This leaves no pointer
  // to a deleted piece, and new object names start again at imgBoard1.
  for (ui::SvgPicture* piece : imgBoard) delete piece;
  imgBoard.clear();
  game_.NewGame(choices);
  describeBoard();
  update();
}

// Only clicks below the grid are cut off here, so a click above it reaches columnAt. A column of
// 0, which counts as off the grid, is ignored.
void frmFour::MouseDownTw(int xTw, int yTw) {
  if (yTw > kGrid.bottom()) return;
  const int column = kGrid.columnAt(xTw);
  if (column != 0) playerMove(column);
}

// Column 0 stands for no move and goes to NoMove. A full column is refused before any piece shows.
// Otherwise the piece appears and waits 0.5 for the computer or 1.0 for a person, then falls, and
// EndMove records it.
MoveStatus frmFour::playMove(int column) {
  if (column == 0) {
    game_.NoMove();
    return MoveStatus::kPlayed;
  }
  if (game_.ColumnFull(column)) return MoveStatus::kRefused;
  // Read before the piece is placed and recorded, so it names the side making this move.
  const bool computer = game_.computerToMove();
  AddPiece(column);
  app::Wait(computer ? 0.5 : 1.0);
  const int row = DropPiece(column);
  game_.EndMove(column, row);
  if (game_.winner() != 0) ShowWinLine();
  return MoveStatus::kPlayed;
}

void frmFour::AddPiece(int column) {
  const int side = game_.Turn;
  auto* piece = new PiecePicture(kBalls[side - 1], this);
  // Numbered by count, so the third piece dropped is imgBoard3.
  piece->setObjectName(QStringLiteral("imgBoard%1").arg(imgBoard.size() + 1));
  piece->setAccessibleName(QCoreApplication::translate("games::frmFour", kBallNames[side - 1]));
  // Centred in its column, in the row-high space just above the grid.
  const int inset = (kGrid.cell - kPieceSize) / 2;
  // The inset is (720 − 495) / 2 = 112. A piece in column 1 therefore starts at x(0) + 112 and at
  // y(0) − 720 + 112.
  piece->setGeometry(ui::rectTw(kGrid.x(column - 1) + inset, kGrid.y(0) - kGrid.cell + inset,
                                kPieceSize, kPieceSize));
  piece->stackUnder(linWin);
  imgBoard.push_back(piece);
  piece->show();
  // repaint draws the piece at once, before playMove's wait, instead of at the next turn of the
  // event loop.
  piece->repaint();
}

// Animates the newest piece, the one AddPiece just pushed, down to LandingRow one row per step
// with a sound at each step. Only then does it drop the piece in the game and refresh the
// description. A landing row of 4 takes four steps.
int frmFour::DropPiece(int column) {
  ui::SvgPicture* piece = imgBoard.back();
  const int row = game_.LandingRow(column);
  for (int r = 1; r <= row; ++r) {
    const QRect before = piece->geometry();
    // One cell above y(r), plus the same 112-twip inset: the piece takes row r's cell as AddPiece
    // placed it in the strip above the grid.
    piece->move(before.x(), ui::px(kGrid.y(r) - kGrid.cell + (kGrid.cell - kPieceSize) / 2));
    // Where the piece was shows the window behind it again before the step sounds.
    repaint(before.adjusted(-1, -1, 1, 1));
    piece->repaint();
    playSound(QStringLiteral("pboing1.wav"));
  }
  // The game's board changes only after the animation, so LandingRow above still saw the column
  // without this piece.
  game_.DropPiece(column);
  describeBoard();
  return row;
}

// Draws linWin over the four from the cell in game_.winLine, in grid-line coordinates. For
// direction 1 at row 2 it runs from y(1) to y(5), through four rows. For direction 2 at column 5
// it runs from x(5) back to x(1), which is the right edge of column 5 to the left edge of column
// 2.
void frmFour::ShowWinLine() {
  const DropFour::WinLine& w = game_.winLine;
  const int ce = w.column;
  const int re = w.row;
  auto X = [](int k) { return kGrid.x(k); };
  auto Y = [](int k) { return kGrid.y(k); };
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

// Lists a column from row kRows, the bottom, upward and stops at the first empty cell. Orange at
// the bottom with black-and-white above it reads "orange, black-and-white"; any nonzero value
// other than 1 reads as black-and-white.
QString frmFour::columnContents(int column) const {
  QStringList cells;
  for (int r = DropFour::kRows; r >= 1 && game_.at(column, r) != 0; --r)
    cells << (game_.at(column, r) == 1 ? tr("orange") : tr("black-and-white"));
  return cells.isEmpty() ? tr("empty") : cells.join(QStringLiteral(", "));
}

void frmFour::describeBoard() {
  // Each column from the bottom up, for screen readers.
  QStringList columns;
  for (int c = 1; c <= DropFour::kColumns; ++c)
    columns << tr("Column %1: %2").arg(c).arg(columnContents(c));
  setAccessibleDescription(columns.join(QStringLiteral("; ")));
  boardChanged();
}

// Each rectangle is one cell wide and kRows + 1 = 7 cells (5040 twips) tall, starting one cell
// above y(0).
std::vector<app::BoardCell> frmFour::boardCells() const {
  std::vector<app::BoardCell> cells;
  for (int c = 1; c <= DropFour::kColumns; ++c) {
    // The column with the row-high space above it, where a click chooses it too.
    cells.push_back({.placeTw = QRect(kGrid.x(c - 1), kGrid.y(0) - kGrid.cell, kGrid.cell,
                                      kGrid.cell * (DropFour::kRows + 1)),
                     .name = tr("Column %1, %2").arg(c).arg(columnContents(c))});
  }
  return cells;
}

// index counts columns from 0, so x(index) is the left edge of column index + 1, and index 0
// clicks at x(0) + 360. y(kRows / 2) = y(3) lies within the grid, so the bottom check passes.
void frmFour::activateCell(int index, bool /*other*/) {
  // The middle of the column, as a click there.
  MouseDownTw(kGrid.x(index) + kGrid.cell / 2, kGrid.y(DropFour::kRows / 2));
}

}  // namespace games
