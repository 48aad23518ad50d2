// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/checkers_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>

#include "app/helpers.h"
#include "app/settings.h"
#include "ui/accessibility.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/svg_picture.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// The menu entry: the button's caption, the window's name, the help context, the button's place in
// twips and the function that opens the window.
constexpr app::GameEntry kCheckersGame{.caption = QT_TRANSLATE_NOOP("app::GameEntry", "Checkers"),
                                       .windowName = "frmCheck",
                                       .helpContext = 10,
                                       .left = 5040,
                                       .top = 3120,
                                       .open = &app::openGameWindow<frmCheck>};

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x00FF0000);
const QColor kSquare = vbColor(0x000000FF);
const QColor kBlink = vbColor(0x00FF0000);
const QColor kLightSquare = vbColor(0x00FFC0C0);

// The same files appear in the layout's sound list.
const QString kUhOh = QStringLiteral("uhoh.wav");
const QString kBong = QStringLiteral("mtlbong.wav");
const QString kHiBong = QStringLiteral("hibong.wav");

// By piece code 1..4.
const QString kPictures[] = {{},
                             QStringLiteral(":/pictures/checker_your_man.svg"),
                             QStringLiteral(":/pictures/checker_your_king.svg"),
                             QStringLiteral(":/pictures/checker_computer_man.svg"),
                             QStringLiteral(":/pictures/checker_computer_king.svg")};
// By piece code 0..4, as the pictures show them: yours ivory, the computer's charcoal.
const char* const kPieceNames[] = {QT_TRANSLATE_NOOP("games::frmCheck", "empty"),
                                   QT_TRANSLATE_NOOP("games::frmCheck", "white man"),
                                   QT_TRANSLATE_NOOP("games::frmCheck", "white king"),
                                   QT_TRANSLATE_NOOP("games::frmCheck", "black man"),
                                   QT_TRANSLATE_NOOP("games::frmCheck", "black king")};
// Index 0 is never read: the key pictures are made only for codes 1 to 4.
const char* const kKeyNames[] = {nullptr, QT_TRANSLATE_NOOP("games::frmCheck", "Your man, white"),
                                 QT_TRANSLATE_NOOP("games::frmCheck", "Your king, white"),
                                 QT_TRANSLATE_NOOP("games::frmCheck", "Computer's man, black"),
                                 QT_TRANSLATE_NOOP("games::frmCheck", "Computer's king, black")};

// The piece of code 0..4 in words, in the window's language.
QString pieceName(std::size_t code) {
  // The names are marked with QT_TRANSLATE_NOOP, so they are translated here, at use, in the same
  // context.
  return QCoreApplication::translate("games::frmCheck", kPieceNames[code]);
}

// Squares are laid 600 twips apart but drawn 615 wide, so neighbours overlap by 15 twips.
constexpr int kSquareSize = 615;

// The answers to "Jump Again?", passed on as moves beside the square numbers.
constexpr int kAnswerYes = -1;
// Negative, so an answer can never be mistaken for a square number.
constexpr int kAnswerNo = -2;

// The dark squares as they read: row 8, the computer's side, first, each row from the left.
const std::array<int, 32>& squaresInReadingOrder() {
  // Built once on first use. Index 0 is square 82 and index 31 is square 17. Cursor movement and
  // screen readers use these indices.
  static const std::array<int, 32> squares = [] {
    std::array<int, 32> all{};
    std::size_t k = 0;
    for (int r = 8; r >= 1; --r)
      for (int c = 1; c <= 8; ++c)
        if (Checkers::dark(10 * r + c)) all[k++] = 10 * r + c;
    return all;
  }();
  return squares;
}

QRect squareTw(int row, int column) {
  // Column 1 starts at x = 3720. Row 1 is at y = 4320 and row 8 at the top, y = 120. For example,
  // square (8, 2) is at (4320, 120).
  return {3720 + 600 * (column - 1), 4320 - 600 * (row - 1), kSquareSize, kSquareSize};
}

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kCheckersGame,
                          .widthTw = 8655,
                          .heightTw = 5145,
                          .background = kBack,
                          .sounds = {"uhoh.wav", "mtlbong.wav", "hibong.wav", "tada.wav"}};
  s.choiceAtTw = {480, 3360};
  s.choiceBack = kBack;
  s.message = app::MessageStyle{
      .placeTw = {240, 1680, 3135, 1455}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x00FF0000)};
  // With no field for players, the options dialog offers only difficulty and who goes first: the
  // person always plays the computer.
  s.sides =
      app::TwoSidedFields{.name = "optCheck",
                          .caption = QT_TRANSLATE_NOOP("app::OptionsDialog", "Checkers Options"),
                          .players = nullptr,
                          .diff = &app::SettingsRecord::CheckDiff,
                          .first = &app::SettingsRecord::CheckFirst};
  return s;
}

TurnWords words() {
  return {.yourTurn = QCoreApplication::translate("games::frmCheck", "\rYour Turn\rClick Checker",
                                                  "lblMessage"),
          .playerTurn = {},
          .computerTurn =
              QCoreApplication::translate("games::frmCheck", "Computer's\rMove", "lblMessage"),
          .yourMove = QCoreApplication::translate("games::frmCheck", "\rYour Move\rClick Checker",
                                                  "lblMessage"),
          .computerOpens =
              QCoreApplication::translate("games::frmCheck", "Computer's\rTurn", "lblMessage"),
          .stopped = QCoreApplication::translate("games::frmCheck", "\rGame Over\r", "lblMessage"),
          .over = QCoreApplication::translate("games::frmCheck", "\rGame Over\r", "lblMessage"),
          .otherResults = {{Checkers::kGaveUp,
                            QCoreApplication::translate("games::frmCheck", "Computer Gives Up!",
                                                        "lblMessage")},
                           {Checkers::kConfused,
                            QCoreApplication::translate("games::frmCheck",
                                                        "Computer is confused ...", "lblMessage")}},
          .endSoundFirst = true};
}

}  // namespace

CheckerSquare::CheckerSquare(QWidget* parent, int square)
    : QWidget(parent), square_(square), back_(kSquare) {
  setObjectName(QStringLiteral("picBox%1").arg(square));
  // A square reads in the words of the board's window.
  setAccessibleName(QCoreApplication::translate("games::frmCheck", "Row %1, column %2")
                        .arg(square / 10)
                        .arg(square % 10));
}

void CheckerSquare::setPicture(const QString& resource) {
  // Setting the same picture again costs no repaint.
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
  // A click counts only when the left button is released inside the square, and it carries the
  // square's number.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(square_);
}

frmCheck::frmCheck(app::frmMenu& menu) : TwoSidedWindow(menu, windowLayout(), game_, words()) {
  // The person always plays the computer here, so the labels never change.
  const ui::LabelLook side{.back = kBack, .fore = vbColor(0x0000FFFF)};
  ui::Label* you = ui::fixedLabel(this, {}, {360, 240, 1215, 375}, tr("You", "lblPlayer"), side);
  ui::Label* computer =
      ui::fixedLabel(this, {}, {360, 960, 1335, 375}, tr("Computer", "lblPlayer"), side);
  setPlayerLabels(you, computer);

  // Entry 0 is unused, so the codes 1 to 4 index the key positions directly.
  const QPoint keyAt[] = {{}, {1920, 120}, {2640, 120}, {1920, 840}, {2640, 840}};
  for (int code = 1; code <= 4; ++code) {
    auto* key = new ui::SvgPicture(kPictures[code], this);
    key->setObjectName(QStringLiteral("picCheck%1").arg(code));
    key->setAccessibleName(QCoreApplication::translate("games::frmCheck", kKeyNames[code]));
    key->setGeometry(ui::rectTw(keyAt[code].x(), keyAt[code].y(), kSquareSize, kSquareSize));
    picCheck[std::size_t(code)] = key;
  }

  // Light squares are numbered Shape1 0..31 in reading order.
  std::size_t light = 0;
  for (int r = 8; r >= 1; --r) {
    for (int c = 1; c <= 8; ++c) {
      const int n = 10 * r + c;
      if (!Checkers::dark(n)) {
        const QByteArray name = "Shape1" + QByteArray::number(int(light));
        // Light squares are plain shapes with no click handling, so a press on one reaches
        // MouseDownTw.
        Shape1[light++] =
            new ui::Shape(this, name.constData(), squareTw(r, c), kLightSquare, kLightSquare, 0);
        continue;
      }
      auto* square = new CheckerSquare(this, n);
      const QRect place = squareTw(r, c);
      square->setGeometry(ui::rectTw(place.x(), place.y(), place.width(), place.height()));
      // A click hands its square number to playerMove, the same path keyboard activation takes.
      connect(square, &CheckerSquare::clicked, this, [this](int n) { playerMove(n); });
      // Screen readers meet the squares as the board's cells.
      ui::markDecoration(square);
      picBox[std::size_t(n)] = square;
    }
  }

  const QFont buttonFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
  const QString captions[] = {tr("&Yes", "cmdAnswer"), tr("&No", "cmdAnswer")};
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(captions[i], this);
    button->setObjectName(QStringLiteral("cmdAnswer%1").arg(i));
    button->setFont(buttonFont);
    button->setGeometry(ui::rectTw(1080 + 840 * i, 2640, 735, 375));
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, i] { answer(i == 0); });
    cmdAnswer[std::size_t(i)] = button;
  }
  // No is the default answer, matching Enter in KeyPreview.
  cmdAnswer[1]->setDefault(true);
  // KeyPreview sees keys before the focused control does.
  setKeyPreview(true);
}

void frmCheck::onLoad() {
  // A fresh model holds no pieces, so the description shows an empty board before the first game.
  game_ = Checkers();
  describeBoard();
}

void frmCheck::startGame(const NewGameChoices& choices) {
  // Pictures are cleared first; the start position then draws every dark square again.
  for (CheckerSquare* square : picBox)
    if (square != nullptr) square->setPicture({});
  game_.NewGame(choices);
  // Chooses "Turn" rather than "Move" in the computer's messages when it opens the game.
  opening_ = game_.computerToMove();
  for (const Checkers::Placed& p : Checkers::StartPosition()) ShowPiece(p.square);
  // A question left open by a stopped game is gone.
  for (QPushButton* button : cmdAnswer) button->hide();
}

MoveStatus frmCheck::playMove(int move) {
  // On the computer's turn, the number is a step from chooseComputerStep. kAgain asks for another
  // step while the same piece keeps capturing.
  if (game_.computerToMove()) {
    const Checkers::Step step = game_.PlayComputerStep(move);
    if (step.from != 0) ShowComputerStep(step);
    return game_.computerToMove() ? MoveStatus::kAgain : MoveStatus::kPlayed;
  }
  const bool answered = move == kAnswerYes || move == kAnswerNo;
  // The two answer values go to Answer; any other number is a clicked square.
  const Checkers::Reply reply = answered ? game_.Answer(move == kAnswerYes) : game_.Click(move);
  switch (reply.outcome) {
    case Checkers::Outcome::kIgnored:
      return MoveStatus::kIgnored;
    case Checkers::Outcome::kRefused:
      return MoveStatus::kRefused;
    case Checkers::Outcome::kChose:
      // A checker clicked sounds; one chosen again by Yes does not.
      if (!answered) playSound(kBong, 1);
      setMessage(tr("\rMove Where?", "lblMessage"));
      return MoveStatus::kAgain;
    case Checkers::Outcome::kAsks:
      // The capture is shown first, then the question is asked; the turn is not over yet.
      showYourMove(reply.step);
      ask();
      return MoveStatus::kAgain;
    case Checkers::Outcome::kMoved:
    case Checkers::Outcome::kEnded:
      // After No the reply has no step, and the capture has already been drawn.
      if (!answered) showYourMove(reply.step);
      return MoveStatus::kPlayed;
  }
  // Reached only if the outcome holds none of the listed values.
  return MoveStatus::kIgnored;
}

int frmCheck::chooseComputerMove() {
  return game_.ChooseComputerStep(random());
}

void frmCheck::showYourMove(const Checkers::Step& step) {
  playSound(kBong, 1);
  ShowPiece(step.to);
  // The arrival square is drawn first, then the square left, then the piece taken.
  ShowPiece(step.from);
  if (step.jumped != 0) ShowPiece(step.jumped);
}

void frmCheck::ask() {
  setMessage(tr("\rJump Again?", "lblMessage"));
  for (QPushButton* button : cmdAnswer) button->show();
}

void frmCheck::moveRefused() {
  // Refused while going on with a capture, the question comes again.
  if (game_.asking()) {
    ask();
    return;
  }
  setMessage(tr("\rYour Move\rClick on Checker", "lblMessage"));
}

void frmCheck::answer(bool yes) {
  // Hidden with the focus, an answer would hand it on to Help or Stop; the board is where
  // the move goes on.
  for (QPushButton* button : cmdAnswer) boardCursor()->takeKeysFrom(button);
  for (QPushButton* button : cmdAnswer) button->hide();
  // Repainted now so the buttons vanish at once, before the moves that follow.
  repaint(cmdAnswer[0]->geometry().united(cmdAnswer[1]->geometry()));
  playerMove(yes ? kAnswerYes : kAnswerNo);
}

bool frmCheck::KeyPreview(QKeyEvent* event) {
  // While the question waits, Enter answers it: No unless Yes has the focus. Hidden, the
  // buttons take no key at all.
  if (!game_.asking() || !cmdAnswer[1]->isVisible()) return false;
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  // Enter answers Yes only when Yes has the focus. With the window, No or nothing focused, it
  // answers No. Another focused button keeps its own Enter.
  const bool yes = focusWidget() == cmdAnswer[0];
  if (!yes && focusWidget() != nullptr && focusWidget() != this && focusWidget() != cmdAnswer[1] &&
      qobject_cast<QAbstractButton*>(focusWidget()))
    return false;  // another button with the focus takes its own Enter
  cmdAnswer[yes ? 0 : 1]->click();
  return true;
}

void frmCheck::ShowComputerStep(const Checkers::Step& step) {
  // Shown at once, before the blinking that follows.
  showMessageNow(opening_ ? tr("Computer's\rTurn\rFrom Here", "lblMessage")
                          : tr("Computer's\rMove\rFrom Here", "lblMessage"));
  blink(step.from);
  app::Wait(0.5);
  showMessageNow(opening_ ? tr("Computer's\rTurn\rTo Here", "lblMessage")
                          : tr("Computer's\rMove\rTo Here", "lblMessage"));
  blink(step.to);
  app::Wait(0.5);
  // The step is drawn only after both squares have blinked.
  playSound(kHiBong, 1);
  ShowPiece(step.to);
  ShowPiece(step.from);
  if (step.jumped != 0) ShowPiece(step.jumped);
}

void frmCheck::blink(int square) {
  CheckerSquare* box = picBox[std::size_t(square)];
  for (int i = 0; i < 3; ++i) {
    // Three blinks, each of two colours held 0.2 s: about 1.2 s per square.
    for (const QColor& colour : {kBlink, kSquare}) {
      box->setBackColor(colour);
      box->repaint();
      app::Wait(0.2);
    }
  }
}

void frmCheck::ShowPiece(int n) {
  // Checked once: which of the four pictures can be drawn.
  static const std::array<bool, 5> kDrawable = [] {
    std::array<bool, 5> ok{};
    for (int c = 1; c <= 4; ++c) ok[std::size_t(c)] = QSvgRenderer(kPictures[c]).isValid();
    return ok;
  }();
  // Entry 0 of kPictures is empty, so an empty square shows no picture.
  const auto code = std::size_t(game_.at(n));
  picBox[std::size_t(n)]->setPicture(kPictures[code]);
  picBox[std::size_t(n)]->setAccessibleDescription(pieceName(code));
  // A piece whose picture cannot be drawn ends the game as "confused", at once or when the
  // computer's turn is over.
  if (code != Checkers::kEmpty && !kDrawable[code]) game_.PieceNotShown();
  describeBoard();
}

void frmCheck::ShowBoard() {
  for (CheckerSquare* square : picBox)
    if (square != nullptr) ShowPiece(square->square());
}

void frmCheck::MouseDownTw(int xTw, int yTw) {
  // Only the window's own background and the light squares refuse a click: a press on a
  // label, the message or a key picture reaches the window too, and means nothing.
  QWidget* on = childAt(ui::pointTw(xTw, yTw));
  // A press on any child other than a light square is ignored. A press on a light square or the
  // bare background sounds only while a game runs.
  if (on != nullptr && std::find(Shape1.begin(), Shape1.end(), on) == Shape1.end()) return;
  if (GameRunning()) playSound(kUhOh);
}

void frmCheck::onEndGame() {
  // The focus leaves the answer buttons before they hide.
  if (std::any_of(cmdAnswer.begin(), cmdAnswer.end(), [](QPushButton* b) { return b->hasFocus(); }))
    cmdNew->setFocus(Qt::OtherFocusReason);
  for (QPushButton* button : cmdAnswer) button->hide();
  TwoSidedWindow::onEndGame();
}

void frmCheck::describeBoard() {
  QStringList rows;
  for (int r = 8; r >= 1; --r) {
    QStringList pieces;
    for (int c = 1; c <= 8; ++c) {
      const int code = game_.at(10 * r + c);
      // Only pieces are named; light (-1) and empty (0) squares are skipped.
      if (code > 0) pieces << tr("%1 in column %2").arg(pieceName(std::size_t(code))).arg(c);
    }
    rows << (pieces.isEmpty() ? tr("Row %1: empty").arg(r)
                              : tr("Row %1: %2").arg(r).arg(pieces.join(QStringLiteral(", "))));
  }
  setAccessibleDescription(tr("%1. You have taken %2, the computer %3")
                               .arg(rows.join(QStringLiteral("; ")))
                               .arg(game_.CapturedByYou)
                               .arg(game_.CapturedByComputer));
  // Called after every change to the text.
  boardChanged();
}

std::vector<app::BoardCell> frmCheck::boardCells() const {
  std::vector<app::BoardCell> cells;
  for (const int n : squaresInReadingOrder()) {
    const int r = n / 10;
    const int c = n % 10;
    // Before the first game the model holds no board at all: the squares show nothing.
    const int code = std::max(game_.at(n), 0);
    cells.push_back(
        {.placeTw = squareTw(r, c),
         .name = tr("Row %1, column %2, %3").arg(r).arg(c).arg(pieceName(std::size_t(code)))});
  }
  return cells;
}

int frmCheck::cellNeighbour(int index, int key) const {
  const int n = squaresInReadingOrder()[std::size_t(index)];
  int r = n / 10;
  int c = n % 10;
  switch (key) {
    // Straight up from a dark square lies a light one: the cursor steps on a slant to the
    // other column of its pair (1 and 2, 3 and 4, ...), so that Up again comes back to the
    // column it left.
    case Qt::Key_Up:
      // Row 8 wraps to row 1, and the column moves to the other column of its pair. For example,
      // 22 goes Up to 31, and Up again to 42.
      r = r % 8 + 1;
      c = c % 2 == 1 ? c + 1 : c - 1;
      break;
    case Qt::Key_Down:
      // Row 1 wraps to row 8 and row 2 goes to row 1. The column swaps as for Up, so 82 goes Down
      // to 71.
      r = (r + 6) % 8 + 1;
      c = c % 2 == 1 ? c + 1 : c - 1;
      break;
    // Along the row, two columns at a time.
    case Qt::Key_Left:
      // Column 1 wraps to 7 and column 2 to 8, keeping the parity so the cursor stays on dark
      // squares.
      c = c > 2 ? c - 2 : c + 6;
      break;
    case Qt::Key_Right:
      c = c < 7 ? c + 2 : c - 6;
      break;
    default:
      return -1;
  }
  // Past the board's edge the cursor comes round to the far side.
  const auto& squares = squaresInReadingOrder();
  // Every key case ends on a dark square, so the search always finds an index.
  return int(std::find(squares.begin(), squares.end(), 10 * r + c) - squares.begin());
}

void frmCheck::activateCell(int index, bool /*other*/) {
  const int n = squaresInReadingOrder()[std::size_t(index)];
  // Activation raises the square's click signal, so it plays exactly like a mouse click.
  emit picBox[std::size_t(n)]->clicked(n);
}

}  // namespace games
