// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/twister_puzzle_window.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/preferences.h"
#include "app/settings.h"
#include "games/puzzles/puzzle_controls.h"
#include "ui/colour_letter.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/spin_button.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// The menu's entry for this window; its open member builds a frmTwist through the shared opener.
constexpr app::GameEntry kTwisterPuzzleGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Twister Puzzle"),
    .windowName = "frmTwist",
    .helpContext = 12,
    .left = 7200,
    .top = 960,
    .open = &app::openGameWindow<frmTwist>};

using app::Settings;
using ui::rectTw;
using ui::vbColor;

namespace {

const QColor kAqua = vbColor(0x00FFFF00);
const QColor kWhite = vbColor(0x00FFFFFF);

// Each of the four sounds listed is played in this file: space.wav for a new game, move.wav as
// each turn starts, uhoh.wav for a click off every pivot or a pattern step past either end, and
// tada.wav on finishing.
app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kTwisterPuzzleGame,
                          .widthTw = 9480,
                          .heightTw = 6495,
                          .background = kAqua,
                          .sounds = {"tada.wav", "uhoh.wav", "move.wav", "space.wav"},
                          .buttons = app::FrameButtons::Puzzle};
  s.choiceAtTw = {6600, 5160};
  s.choiceBack = vbColor(0x00000000);
  return s;
}

// Each row's colours in words, read from `colour(row, column)`.
template <class Colour>
QStringList describeRows(const PuzzleGrid& grid, Colour colour) {
  QStringList rows;
  for (int r = 1; r <= grid.rows; ++r) {
    QStringList cells;
    for (int c = 1; c <= grid.columns; ++c) cells << TwistColourName(colour(r, c));
    rows << QCoreApplication::translate("games::frmTwist", "Row %1: %2.")
                .arg(r)
                .arg(cells.join(QStringLiteral(", ")));
  }
  return rows;
}

// Adds a sentence while a block is in mid-turn, naming the block by its top-left cell
// (TwistBlock's first entry); a positive direction reads counter-clockwise, matching Turn's sign.
// Everything is joined with spaces into one description.
QString describe(const TwisterPuzzle& puzzle, const TwistScene& scene) {
  QStringList rows =
      describeRows(puzzle.Grid(), [&puzzle](int r, int c) { return puzzle.At(r, c); });
  if (scene.turning.direction != 0) {
    const TwistCell corner = TwistBlock(puzzle.Grid(), scene.turning.pivot)[0];
    rows << (scene.turning.direction > 0
                 ? QCoreApplication::translate(
                       "games::frmTwist",
                       "Turning the block at row %1, column %2 counter-clockwise.")
                 : QCoreApplication::translate("games::frmTwist",
                                               "Turning the block at row %1, column %2 clockwise."))
                .arg(corner.row)
                .arg(corner.column);
  }
  return rows.join(' ');
}

}  // namespace

TwistPicture::TwistPicture(const QString& name, bool border, QWidget* parent)
    : QWidget(parent), border_(border) {
  setObjectName(name);
  // paintEvent fills the whole rectangle black before anything else, so Qt need not clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TwistPicture::inner() const {
  // The border takes one pixel on each side, so a 393 by 393 widget leaves 391 by 391 to draw in.
  return border_ ? size() - QSize(2, 2) : size();
}

void TwistPicture::setImage(const QImage& image) {
  image_ = image;
  update();
}

void TwistPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The black fill shows wherever the image is smaller than the widget; the image then goes at (1,
  // 1) inside a border.
  p.fillRect(rect(), Qt::black);
  const int b = border_ ? 1 : 0;
  p.drawImage(b, b, image_);
  if (border_) {
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one because a one-pixel pen drawing a rectangle covers one pixel
    // more than its width and height.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TwistPicture::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const int b = border_ ? 1 : 0;
  const QPoint at = event->position().toPoint();
  // The border is taken off so (0, 0) is the image's own top-left pixel, the frame Draw and
  // TwistGeometry use. Every button is reported; picPuzzleMouseDown picks out left and right.
  emit pressed(event->button(), at.x() - b, at.y() - b);
}

frmTwist::frmTwist(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  const QFont big = ui::font(QStringLiteral("Arial"), 15.75);
  lblMoves[2] = ui::fixedLabel(this, "lblMoves2", {360, 60, 5415, 375},
                               tr("Left Click-CCW          Right Click-CW", "lblMoves"),
                               {.back = kWhite,
                                .fore = vbColor(0x00FF0000),
                                .font = ui::font(QStringLiteral("Arial"), 12),
                                .alignment = Qt::AlignHCenter,
                                .border = true});
  lblMoves[2]->setAccessibleDescription(
      tr("Enter turns the block under the cursor clockwise, Shift+Enter "
         "counter-clockwise"));
  lblMoves[0] = ui::fixedLabel(this, "lblMoves0", {6840, 45, 1215, 495}, tr("Moves:", "lblMoves"),
                               {.back = kAqua, .fore = Qt::black, .font = big});
  lblMoves[1] = ui::fixedLabel(this, "lblMoves1", {8040, 45, 975, 375}, "0",
                               {.back = kWhite,
                                .fore = vbColor(0x000000FF),
                                .font = big,
                                .alignment = Qt::AlignHCenter,
                                .border = true});
  // The move count and the instructions stay hidden until onNewGame shows them.
  for (ui::Label* label : lblMoves) label->hide();
  lblMoves[1]->setCaption(lblMoves[0]);

  picPuzzle = new TwistPicture(QStringLiteral("picPuzzle1"), true, this);
  picPuzzle->setGeometry(rectTw(120, 480, 5895, 5895));
  picPuzzle->setAccessibleName(tr("Puzzle"));
  // Every press on the board goes to the one handler, which decides whether it becomes a turn.
  connect(picPuzzle, &TwistPicture::pressed, this, &frmTwist::picPuzzleMouseDown);

  lblFinish = ui::fixedLabel(
      this, "lblFinish", {6120, 555, 1455, 855}, tr("Finished Puzzle:", "lblFinish"),
      {.back = kAqua, .fore = vbColor(0x00000000), .font = big, .alignment = Qt::AlignHCenter});
  lblFinish->setWordWrap(true);
  picFinished = new TwistPicture(QStringLiteral("picFinished"), false, this);
  picFinished->setGeometry(rectTw(7560, 480, 1815, 1815));
  picFinished->setAccessibleName(tr("Finished Puzzle"));

  SSPanel1 = ui::panel(this, "SSPanel1", {6360, 1320, 975, 495});
  SSPanel1->setAccessibleName(tr("Pattern"));
  spnGame = new ui::SpinButton(SSPanel1);
  spnGame->setObjectName("spnGame");
  spnGame->setOrientation(Qt::Horizontal);
  spnGame->setGeometry(rectTw(120, 120, 735, 255));
  spnGame->setAccessibleName(tr("Pattern"));
  connect(spnGame, &ui::SpinButton::SpinUp, this, [this] { spnGameStep(1); });
  connect(spnGame, &ui::SpinButton::SpinDown, this, [this] { spnGameStep(-1); });

  const ui::FrameColors colors{vbColor(0x00000000), vbColor(0x0000FFFF), kWhite};
  fraSize = puzzles::sizeFrame(this, {6120, 2400}, colors,
                               {tr("Size", "fraSize"),
                                {tr("6 Pieces", "optSize"), tr("9 Pieces", "optSize"),
                                 tr("12 Pieces", "optSize"), tr("16 Pieces", "optSize")}},
                               optSize);
  fraDiff = puzzles::difficultyFrame(this, {7800, 2400}, colors,
                                     {tr("Difficulty", "fraDiff"),
                                      {tr("Easiest", "optDiff"), tr("Simple", "optDiff"),
                                       tr("Hard", "optDiff"), tr("Difficult", "optDiff")}},
                                     optDiff);
  // idClicked hands over the clicked button's id, which the handlers take as the size or
  // difficulty index.
  connect(app::bindOptions(this, optSize, &app::SettingsRecord::TwistSize),
          &QButtonGroup::idClicked, this, &frmTwist::optSizeClick);
  connect(app::bindOptions(this, optDiff, &app::SettingsRecord::TwistDiff),
          &QButtonGroup::idClicked, this, &frmTwist::optDiffClick);

  cmdScramble =
      puzzles::scrambleButton(this, {6480, 4560, 2535, 495}, tr("&Scramble Puzzle", "cmdScramble"));
  connect(cmdScramble, &QAbstractButton::clicked, this, &frmTwist::cmdScrambleClick);

  cmdOK = new QPushButton(tr("&OK", "cmdOK"), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(rectTw(7320, 4560, 855, 495));
  cmdOK->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75));
  cmdOK->hide();
  // cmdOK is shown only by Finish; pressing it hides it again and presses the window's exit
  // button.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    cmdOK->hide();
    cmdExit->click();
  });

  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  // Each 100 ms tick moves the turning block 30 degrees, so a quarter turn lands on the third
  // tick, about 300 ms after it starts.
  Timer2->setInterval(100);
  connect(Timer2, &QTimer::timeout, this, &frmTwist::Timer2_Timer);
}

// These tie the settings' ranges to the pattern count and to the number of radio buttons, so an
// index read from Settings can index optSize and optDiff.
static_assert(app::range::TwistGame.count() == kTwistPatterns);
static_assert(app::range::PuzzleSize.count() == std::tuple_size_v<decltype(frmTwist::optSize)>);
static_assert(app::range::PuzzleDiff.count() == std::tuple_size_v<decltype(frmTwist::optDiff)>);

// setChecked does not emit QButtonGroup::idClicked, so the handlers are called directly. Size goes
// first because it builds grid_, which the set-up in optDiffClick then uses.
void frmTwist::onLoad() {
  const int size = Settings.TwistSize;
  const int diff = Settings.TwistDiff;
  optSize[std::size_t(size)]->setChecked(true);
  optSizeClick(size);
  optDiff[std::size_t(diff)]->setChecked(true);
  optDiffClick(diff);
}

void frmTwist::optSizeClick(int index) {
  Settings.TwistSize = std::int16_t(index);
  // A new size needs a new grid, so the puzzle is set up again from the finished pattern.
  grid_ = GridOfSize(index);
  SetUpPuzzle();
  if (cmdScramble->isVisible()) cmdScramble->setFocus();
}

void frmTwist::optDiffClick(int index) {
  Settings.TwistDiff = std::int16_t(index);
  // The difficulty is read only by Scramble in onNewGame; the set-up here just redraws the
  // finished pattern.
  SetUpPuzzle();
  if (cmdScramble->isVisible()) cmdScramble->setFocus();
}

void frmTwist::spnGameStep(int step) {
  const int pattern = Settings.TwistGame + step;
  // Patterns run 0..kTwistPatterns-1; at 4, a step of +1 gives 5, which is refused with uhoh.wav
  // and leaves the setting alone.
  if (pattern < 0 || pattern >= kTwistPatterns) {
    playSound(QStringLiteral("uhoh.wav"), 1);
    return;
  }
  Settings.TwistGame = std::int16_t(pattern);
  SetUpPuzzle();
}

void frmTwist::SetUpPuzzle() {
  const QSize inner = picPuzzle->inner();
  // A margin of one piece on the board; the small finished picture uses half a piece in
  // DrawFinished.
  geometry_ = TwistGeometryFor(grid_, inner.width(), inner.height(), 1);
  puzzle_.SetUp(grid_, Settings.TwistGame);
  // Clearing the turn keeps a block from being drawn half-turned on the new board.
  scene_.turning = {};
  Draw();
  DrawFinished();
}

void frmTwist::Draw() {
  const QSize inner = picPuzzle->inner();
  // The buffer is made again only when the drawing area's size has changed.
  if (buffer_.size() != inner) buffer_ = QImage(inner, QImage::Format_RGB32);
  QPainter p(&buffer_);
  // A copy takes the letters preference for this drawing only, so scene_ never stores it.
  TwistScene scene = scene_;
  scene.letters = app::Preferences.Shapes;
  DrawTwistBoard(p, puzzle_, geometry_, scene);
  p.end();
  picPuzzle->setImage(buffer_);
  picPuzzle->setAccessibleDescription(describe(puzzle_, scene_));
  boardChanged();
}

void frmTwist::DrawFinished() {
  // A fresh image each time, sized to the picture, which has no border.
  QImage image(picFinished->inner(), QImage::Format_RGB32);
  QPainter p(&image);
  DrawTwistFinished(p, puzzle_, TwistGeometryFor(grid_, image.width(), image.height(), 0.5),
                    app::Preferences.Shapes);
  p.end();
  picFinished->setImage(image);
  const QStringList rows =
      describeRows(grid_, [this](int r, int c) { return puzzle_.TargetAt(r, c); });
  picFinished->setAccessibleDescription(rows.join(' '));
}

void frmTwist::setOptionsEnabled(bool enabled) {
  fraSize->setEnabled(enabled);
  fraDiff->setEnabled(enabled);
  spnGame->setEnabled(enabled);
}

// Uses the block's top-left cell: with s = 60, x0 = y0 = 10 and that cell at row 1, column 2, this
// gives (130, 70). picPuzzleMouseDown then takes off x0 and y0, handing PivotNear (120, 60), two
// pieces across and one down.
QPoint frmTwist::pivotAt(int pivot) const {
  const TwistCell corner = TwistBlock(grid_, pivot)[0];
  return {geometry_.x0 + corner.column * geometry_.s, geometry_.y0 + corner.row * geometry_.s};
}

QString frmTwist::squareWords(int colour) const {
  const QChar letter = ui::colourLetter(TwistColour(colour));
  // The letter is added only when the Shapes preference is on and the colour has a letter.
  return app::Preferences.Shapes && !letter.isNull()
             ? QStringLiteral("%1 %2").arg(TwistColourName(colour), letter)
             : TwistColourName(colour);
}

std::vector<app::BoardCell> frmTwist::boardCells() const {
  // A click during a turn is let go by, and so is a key; the cells stay where they are.
  if (!GameRunning() || replaying_ || !cmdOK->isHidden()) return {};
  std::vector<app::BoardCell> cells;
  // The picture's drawing area starts inside its border.
  const QPoint inside = picPuzzle->pos() + QPoint(1, 1);
  for (int pivot = 0; pivot < puzzle_.Pivots(); ++pivot) {
    // The block the pivot turns: its four squares round the pivot.
    const QPoint middle = inside + pivotAt(pivot);
    const int s = geometry_.s;
    const auto [topLeft, topRight, bottomLeft, bottomRight] = TwistBlock(grid_, pivot);
    QStringList squares;
    for (const TwistCell& cell : {topLeft, topRight, bottomLeft, bottomRight})
      squares << squareWords(puzzle_.At(cell.row, cell.column));
    // The place reaches s pixels each way from the pivot, two pieces square, and is given in
    // twips; blocks are numbered from 1 for reading.
    cells.push_back({.placeTw = QRect(ui::twips(middle.x() - s), ui::twips(middle.y() - s),
                                      ui::twips(2 * s), ui::twips(2 * s)),
                     .name = tr("Block %1, rows %2 and %3, columns %4 and %5: %6")
                                 .arg(pivot + 1)
                                 .arg(topLeft.row)
                                 .arg(bottomLeft.row)
                                 .arg(topLeft.column)
                                 .arg(topRight.column)
                                 .arg(squares.join(QStringLiteral(", ")))});
  }
  return cells;
}

void frmTwist::activateCell(int index, bool other) {
  const QPoint at = pivotAt(index);
  // Without the modifier the turn is clockwise, as a right click; with it, counter-clockwise.
  // Going through the click handler keeps takeClicks_, the move count and the record exactly as
  // for the mouse.
  picPuzzleMouseDown(other ? Qt::LeftButton : Qt::RightButton, at.x(), at.y());
}

void frmTwist::cmdScrambleClick() {
  // The one button starts a game when none runs; during a game it reads Unscramble and starts the
  // replay.
  if (!GameRunning()) {
    NewGame();
    return;
  }
  // A turn still turning ends before the replay may begin, so that the replay starts from a
  // board that holds every turn recorded.
  if (!takeClicks_) return;
  // Clicks stay off for the whole replay; the move count is hidden, and the first undoing turn
  // starts at once.
  replaying_ = true;
  takeClicks_ = false;
  cmdScramble->hide();
  for (ui::Label* label : lblMoves) label->hide();
  puzzle_.StartReplay();
  NextReplayTurn();
}

void frmTwist::onNewGame() {
  scene_.marks = true;
  replaying_ = false;
  lblMoves[1]->setText(QStringLiteral("0"));
  for (ui::Label* label : lblMoves) label->show();
  setOptionsEnabled(false);
  playSound(QStringLiteral("space.wav"), 1);
  // The scramble's returned turns are not needed here; the puzzle keeps its own record for the
  // replay.
  puzzle_.Scramble(Settings.TwistDiff, random());
  scene_.turning = {};
  takeClicks_ = true;
  Draw();
  // From now until onEndGame, a press of this button goes to the replay branch of
  // cmdScrambleClick.
  cmdScramble->setText(tr("&Unscramble Puzzle", "cmdScramble"));
}

void frmTwist::picPuzzleMouseDown(Qt::MouseButton button, int x, int y) {
  if (!takeClicks_) return;
  const int pivot = PivotNear(grid_, geometry_.s, x - geometry_.x0, y - geometry_.y0);
  // A miss sounds whatever the button, because the pivot is found before the button is checked; a
  // middle click on a pivot is dropped without a sound.
  if (pivot < 0) {
    playSound(QStringLiteral("uhoh.wav"), 0);
    return;
  }
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const Turn turn{pivot, button == Qt::LeftButton ? 1 : -1};
  // The turn is recorded and counted now, but the board changes only when Timer2_Timer lands it.
  puzzle_.Record(turn);
  lblMoves[1]->setText(QString::number(puzzle_.MoveCount()));
  StartTurn(turn);
}

// The block shows at 0 degrees from the start, then at 30 and 60 on the first two ticks, each
// frame standing a whole tick; the third tick lands it.
void frmTwist::StartTurn(const Turn& turn) {
  // No click is taken until the turn lands.
  takeClicks_ = false;
  scene_.turning = turn;
  scene_.angle = 0;
  Draw();
  playSound(QStringLiteral("move.wav"), 1);
  Timer2->start();
}

void frmTwist::Timer2_Timer() {
  // A tick with no turn under way just stops the timer.
  if (scene_.turning.direction == 0) {
    Timer2->stop();
    return;
  }
  // Counter-clockwise goes 30, 60, then 90; clockwise goes -30, -60, then -90. The absolute value
  // makes one test serve both.
  scene_.angle += 30 * scene_.turning.direction;
  if (std::abs(scene_.angle) < 90) {
    Draw();
    return;
  }

  Timer2->stop();
  // Solved is checked before the replay goes on, so a replay that reaches the pattern early ends
  // there, as does a player's turn that completes it.
  puzzle_.Apply(scene_.turning);
  scene_.turning = {};
  scene_.angle = 0;
  Draw();
  if (puzzle_.Solved()) {
    Finish();
  } else if (replaying_) {
    NextReplayTurn();
  } else {
    takeClicks_ = true;
  }
}

void frmTwist::NextReplayTurn() {
  Turn turn;
  // Once every recorded turn is undone the pattern is back; the countdown ends the replay
  // either way, so the timer can never run on.
  if (!puzzle_.NextReplay(turn)) {
    Finish();
    return;
  }
  StartTurn(turn);
}

// Clicks go off and the marks are dropped from the drawing. repaint paints at once, so the
// finished board shows before the sound; OK then takes the Scramble button's place.
void frmTwist::Finish() {
  replaying_ = false;
  takeClicks_ = false;
  lblMoves[2]->hide();
  scene_.marks = false;
  Draw();
  picPuzzle->repaint();
  playSound(QStringLiteral("tada.wav"), 0);
  cmdScramble->hide();
  cmdOK->show();
  cmdOK->setFocus();
  boardChanged();
}

// Everything is put back for choosing: the timer stops, the scene is emptied, and optSizeClick
// rebuilds the grid and shows the finished pattern before the options are enabled again.
void frmTwist::onEndGame() {
  cmdOK->hide();
  for (ui::Label* label : lblMoves) label->hide();
  replaying_ = false;
  Timer2->stop();
  scene_ = {};
  takeClicks_ = false;
  cmdScramble->setText(tr("&Scramble Puzzle", "cmdScramble"));
  cmdScramble->show();
  optSizeClick(Settings.TwistSize);
  setOptionsEnabled(true);
  cmdScramble->setFocus();
}

}  // namespace games
