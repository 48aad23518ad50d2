// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/reverse_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <utility>

#include "app/helpers.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// The menu's entry for Reverse, which opens a frmRev through openGameWindow.
constexpr app::GameEntry kReverseGame{.caption = QT_TRANSLATE_NOOP("app::GameEntry", "Reverse"),
                                      .windowName = "frmRev",
                                      .helpContext = 9,
                                      .left = 5040,
                                      .top = 2400,
                                      .open = &app::openGameWindow<frmRev>};

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x0000FFFF);

// Eight by eight cells of 600 twips, starting at (120, 240).
constexpr BoardGrid kGrid{
    .left = 120, .top = 240, .cell = 600, .columns = Reverse::kSize, .rows = Reverse::kSize};

// A function-local static built on first use. sides holds the side 1 and side 2 colours in that
// order.
const DiscLook& look() {
  static const DiscLook kLook{.ring = Qt::black,
                              .ringRadius = 0.4,
                              .discRadius = 0.37,
                              .sides = {vbColor(0x000000FF), vbColor(0x00FF0000)}};
  return kLook;
}

const QString kSkrplunk = QStringLiteral("skrplunk.wav");

// Layout, sounds and option fields. skrplunk.wav is the disc sound used throughout this window.
app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kReverseGame,
                          .widthTw = 7950,
                          .heightTw = 5190,
                          .background = kBack,
                          .sounds = {"uhoh.wav", "skrplunk.wav", "tada.wav"}};
  s.choiceAtTw = {5160, 3600};
  s.choiceBack = kBack;
  s.message = app::MessageStyle{.placeTw = {5280, 1440, 2415, 1455},
                                .back = vbColor(0x00000000),
                                .fore = vbColor(0x0000FF00)};
  s.sides =
      app::TwoSidedFields{.name = "optRev",
                          .caption = QT_TRANSLATE_NOOP("app::OptionsDialog", "Reverse Options"),
                          .players = &app::SettingsRecord::RevPlayers,
                          .diff = &app::SettingsRecord::RevDiff,
                          .first = &app::SettingsRecord::RevFirst};
  return s;
}

// Among the results, only kDraw gets a text of its own here.
TurnWords words() {
  return {.yourTurn =
              QCoreApplication::translate("games::frmRev", "\rYour Turn\rClick Grid", "lblMessage"),
          .playerTurn = QCoreApplication::translate("games::frmRev",
                                                    "\rPlayer %1's Turn\rClick Grid", "lblMessage"),
          .computerTurn =
              QCoreApplication::translate("games::frmRev", "\rComputer's\rTurn", "lblMessage"),
          .computerPause = 1.0,
          // The end text is the board's own: see onEndGame.
          .stopped = {},
          .over = {},
          .otherResults = {{Reverse::kDraw, QCoreApplication::translate(
                                                "games::frmRev", "It's A Draw!", "lblMessage")}}};
}

}  // namespace

// Sets up the texts for discs and cells, the grid lines, the player labels, the key discs, the two
// score boxes and the hidden Pass button, whose clicks go to passClicked.
frmRev::frmRev(app::frmMenu& menu) : TwoSidedWindow(menu, windowLayout(), game_, words()) {
  discWords_ = {.disc = {tr("red disc"), tr("blue disc")},
                .inColumn = {tr("red in column %1"), tr("blue in column %1")},
                .cell = {tr("Row %1, column %2, red disc"), tr("Row %1, column %2, blue disc")},
                .emptyCell = tr("Row %1, column %2, empty"),
                .row = tr("Row %1: %2"),
                .emptyRow = tr("Row %1: empty")};
  grid = layGridLines(this, kGrid, Qt::black, 2);
  const ui::LabelLook side{.back = kBack};
  setPlayerLabels(ui::fixedLabel(this, {}, {5040, 240, 1455, 375}, {}, side),
                  ui::fixedLabel(this, {}, {5025, 720, 1350, 375}, {}, side));
  Shape1 = discKey(this, look(), discWords_,
                   {QRect{6465, 240, 430, 430}, QRect{6480, 720, 430, 430}}, Qt::black);
  const ui::LabelLook score{.alignment = Qt::AlignHCenter, .border = true};
  // Both boxes start at 2, the count each side has from kStartDiscs.
  lblScore[1] = ui::fixedLabel(this, "lblScore1", {7080, 240, 735, 375}, "2", score);
  lblScore[2] = ui::fixedLabel(this, "lblScore2", {7080, 720, 735, 375}, "2", score);
  // The disc of the key beside each count says whose it is.
  lblScore[1]->setCaption(tr("Red"));
  lblScore[2]->setCaption(tr("Blue"));
  auto* pass = new ui::Button3D(tr("&Pass", "cmdPass"), this);
  pass->setObjectName(QStringLiteral("cmdPass"));
  pass->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  pass->setGeometry(ui::rectTw(6000, 3000, 855, 495));
  pass->hide();
  cmdPass = pass;
  connect(cmdPass, &QAbstractButton::clicked, this, &frmRev::passClicked);
}

void frmRev::onLoad() {
  game_.Clear();
  describeBoard();
}

// NewGame sets all four start discs at once. With startDiscsShown_ at 0, shownAt hides them, and
// the loop reveals them one by one, each with its own repaint and sound. Pass shows only when a
// person has the opening move.
void frmRev::startGame(const NewGameChoices& choices) {
  cmdPass->hide();
  game_.NewGame(choices);
  pending_ = {};
  startDiscsShown_ = 0;
  repaint();
  showScores();
  for (ui::Label* label : lblPlayer) label->repaint();
  showMessageNow({});
  for (const Reverse::StartDisc& d : Reverse::kStartDiscs) {
    ++startDiscsShown_;
    repaint(discRect(kGrid, d.cell.column, d.cell.row));
    playSound(kSkrplunk);
  }
  describeBoard();
  // Remembered for playMove, which times the first move's sound differently.
  opening_ = game_.computerToMove();
  if (!opening_) cmdPass->show();
}

// Both rowAt and columnAt give 0 off the grid, and such a click is ignored.
void frmRev::MouseDownTw(int xTw, int yTw) {
  const int column = kGrid.columnAt(xTw);
  const int row = kGrid.rowAt(yTw);
  if (column != 0 && row != 0) playerMove(cellMove(row, column));
}

void frmRev::passClicked() {
  playerMove(kPass);
}

// A pass becomes kPass; any other choice becomes the cell's move code.
int frmRev::chooseComputerMove() {
  const Reverse::Choice choice = game_.ChooseMove(random());
  return choice.pass() ? kPass : cellMove(choice.cell.row, choice.cell.column);
}

void frmRev::computerMoving(bool on) {
  // Hidden with the focus, Pass would hand it on to the next button (Stop, say); the board
  // keeps it meanwhile and Pass has it back when it shows again.
  if (on) {
    passHadFocus_ = boardCursor()->takeKeysFrom(cmdPass);
  }
  // Visible only between computer moves while a game runs. exchange clears passHadFocus_, so focus
  // is given back only once.
  cmdPass->setVisible(!on && game_.running);
  if (!on && std::exchange(passHadFocus_, false) && cmdPass->isVisible())
    cmdPass->setFocus(Qt::OtherFocusReason);
}

// An occupied cell is refused before anything shows. A computer's disc is first shown for a second
// through pending_. Play then turns discs, and the scores and description follow.
MoveStatus frmRev::playMove(int move) {
  const bool computer = game_.computerToMove();
  const bool opening = std::exchange(opening_, false);
  if (move == kPass) {
    // A computer that finds no move, its opening included, says so; a person just passes.
    if (computer) {
      showMessageNow(tr("\rComputer\rPasses", "lblMessage"));
      app::Wait(2.0);
      showMessageNow({});
    }
    game_.Pass();
    return MoveStatus::kPlayed;
  }
  // 57 decodes to row 5, column 7.
  const int row = move / 10;
  const int column = move % 10;
  if (game_.at(row, column) != 0) return MoveStatus::kRefused;
  if (computer) {
    // The computer's disc shows before anything turns.
    if (opening) playSound(kSkrplunk);
    pending_ = {row, column};
    repaint(discRect(kGrid, column, row));
    app::Wait(1.0);
    if (!opening) playSound(kSkrplunk);
    pending_ = {};
  }
  const int result = game_.Play(row, column);
  repaint();
  showScores();
  describeBoard();
  if (result == Reverse::kRefused) return MoveStatus::kRefused;
  // The computer's disc has already sounded, so only a person's move sounds here, and not when
  // that move ends the game.
  if (!computer && result == Reverse::kMoved) playSound(kSkrplunk);
  return MoveStatus::kPlayed;
}

// Focus moves from Pass to New before Pass hides. byMove is read before Stop. The text reads Game
// Over when the board is done and Game Stopped otherwise, followed by the leader's result. Only an
// end by move is shown at once, with the tada sound.
void frmRev::onEndGame() {
  if (cmdPass->hasFocus() && cmdNew) cmdNew->setFocus(Qt::OtherFocusReason);
  cmdPass->hide();
  // A stop leaves GameResult at 0; a move that ended the game set it.
  const bool byMove = game_.GameResult != 0;
  if (game_.running) game_.Stop();
  const QString text =
      (game_.Over() ? tr("\rGame Over\r%1", "lblMessage") : tr("\rGame Stopped\r%1", "lblMessage"))
          .arg(resultText(game_.Leader()));
  if (!byMove) {
    setMessage(text);
    return;
  }
  showMessageNow(text);
  playSound(QStringLiteral("tada.wav"));
}

// Each box is repainted at once, so the counts update during a move's waits.
void frmRev::showScores() {
  for (int side : {1, 2}) {
    lblScore[std::size_t(side)]->setText(QString::number(game_.DiscCount[std::size_t(side)]));
    lblScore[std::size_t(side)]->repaint();
  }
}

// Takes the column first, unlike game_.at. pending_ shows side 2's disc before it is played. Start
// discs from index startDiscsShown_ onward read as empty, so with 2 shown, (5, 4) and (5, 5) are
// still blank.
int frmRev::shownAt(int column, int row) const {
  if (pending_ == Reverse::Cell{row, column}) return 2;
  for (int i = startDiscsShown_; i < int(Reverse::kStartDiscs.size()); ++i)
    if (Reverse::kStartDiscs[std::size_t(i)].cell == Reverse::Cell{row, column}) return 0;
  return game_.at(row, column);
}

void frmRev::paintEvent(QPaintEvent*) {
  paintDiscs(*this, kGrid, look(), [this](int c, int r) { return shownAt(c, r); });
}

void frmRev::describeBoard() {
  // The counts as their boxes show them, which before the first game are those a game starts
  // with.
  setAccessibleDescription(
      tr("%1. Red %2, blue %3")
          .arg(describeDiscs(kGrid, discWords_, [this](int c, int r) { return game_.at(r, c); }),
               lblScore[1]->text(), lblScore[2]->text()));
  boardChanged();
}

// Built from shownAt, so the cells a screen reader walks match what is painted.
std::vector<app::BoardCell> frmRev::boardCells() const {
  return discCells(kGrid, discWords_, [this](int c, int r) { return shownAt(c, r); });
}

// index runs row by row from 0. With 8 columns, index 10 is row 2, column 3.
void frmRev::activateCell(int index, bool /*other*/) {
  const QPoint at = cellMiddle(kGrid, index % kGrid.columns + 1, index / kGrid.columns + 1);
  MouseDownTw(at.x(), at.y());
}

}  // namespace games
