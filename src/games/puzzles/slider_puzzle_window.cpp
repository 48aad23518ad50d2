// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/slider_puzzle_window.h"

#include <QButtonGroup>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/app_path.h"
#include "app/random.h"
#include "app/settings.h"
#include "games/puzzles/puzzle_controls.h"
#include "games/puzzles/slider_pictures.h"
#include "ui/accessibility.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/picture_file.h"
#include "ui/platform.h"
#include "ui/twips.h"

namespace games {

// The caption is only marked for translation here, in the "app::GameEntry" context; the text is
// translated where it is shown.
constexpr app::GameEntry kSliderPuzzleGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Slider Puzzle"),
    .windowName = "frmSPuz",
    .helpContext = 11,
    .left = 7200,
    .top = 240,
    .open = &app::openGameWindow<frmSPuz>};

using app::Settings;
using ui::rectTw;
using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x00FFC0C0);
const QColor kBlue = vbColor(0x00FF0000);
const QColor kYellow = vbColor(0x0000FFFF);
const QColor kWhite = vbColor(0x00FFFFFF);
const QColor kPictureBack = vbColor(0x00C0FFFF);

// The pieces' board and the finished puzzle's place beside it, and the area as laid out.
constexpr int kBoardLeftTw = 360;
constexpr int kBoardTopTw = 720;
// The finished drawing sits at kBoardLeftTw while choices are shown. It moves to kModelLeftTw,
// beside the board, during a game.
constexpr int kModelLeftTw = 4680;
constexpr int kAreaTw = 3855;
// Both measures of the one square are kept, so that PieceSizeFor rounds the twip and pixel sizes
// each from the whole.
constexpr int kAreaPx = 257;

// The four sounds named here are the ones the window plays by name later: space at a new game,
// ding, uhoh and wow.
app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kSliderPuzzleGame,
                          .widthTw = 8760,
                          .heightTw = 5745,
                          .background = kBack,
                          .sounds = {"wow.wav", "uhoh.wav", "ding.wav", "space.wav"},
                          .buttons = app::FrameButtons::Puzzle};
  s.choiceAtTw = {5520, 4800};
  s.choiceBack = kBlue;
  return s;
}

}  // namespace

// Index 0 is a spare piece that carries the hole tile's face. picPieceMouseDown ignores its
// presses.
SliderPiece::SliderPiece(int index, QWidget* parent) : QWidget(parent), index_(index) {
  setObjectName(QStringLiteral("picPiece%1").arg(index));
  setAccessibleName(QCoreApplication::translate("games::frmSPuz", "Piece %1").arg(index));
  // Screen readers meet the pieces as the board's cells, named by what they show.
  ui::markDecoration(this);
  // Pieces stay hidden until onNewGame places and shows those the grid uses.
  hide();
}

void SliderPiece::setFace(const QImage& face) {
  face_ = face;
  update();
}

void SliderPiece::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // A 1-pixel black margin surrounds the face, and a dark grey outline is drawn over the outer
  // edge, so each piece looks framed.
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  if (!face_.isNull()) p.drawImage(inside, face_);
  p.setPen(Qt::darkGray);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SliderPiece::mousePressEvent(QMouseEvent* event) {
  // Accepting the press keeps it from passing on to the window beneath.
  event->accept();
  emit pressed(index_);
}

SliderArea::SliderArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picPuzzle"));
  setAccessibleName(QCoreApplication::translate("games::frmSPuz", "Finished Puzzle"));
}

void SliderArea::setDrawing(const QImage& drawing) {
  drawing_ = drawing;
  update();
}

void SliderArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The drawing is stretched to the widget. Because the widget is sized in twips and the drawing
  // in pixels, the two can differ by a pixel, and smoothing softens that scaling.
  p.drawImage(rect(), drawing_);
}

// These asserts make the build fail if a stored choice's range count differs from the number of
// option buttons; onLoad indexes the arrays with the stored values.
static_assert(app::range::SPuzType.count() == std::tuple_size_v<decltype(frmSPuz::optType)>);
static_assert(app::range::PuzzleSize.count() == std::tuple_size_v<decltype(frmSPuz::optSize)>);
static_assert(app::range::PuzzleDiff.count() == std::tuple_size_v<decltype(frmSPuz::optDiff)>);

frmSPuz::frmSPuz(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  Shape1 = new ui::Shape(this, "Shape1", {120, 480, 4335, 4335}, vbColor(0x000000FF),
                         vbColor(0x000000FF), 1);
  shpFinish = new ui::Shape(this, "shpFinish", {4560, 600, 4095, 4095}, vbColor(0x00C0C0C0),
                            vbColor(0x00C0C0C0), 1);
  shpFinish->hide();

  picPuzzle = new SliderArea(this);
  picPuzzle->setGeometry(rectTw(kModelLeftTw, kBoardTopTw, kAreaTw, kAreaTw));
  // Pieces 1..16 are first laid out as a 4 by 4 board with a 960-twip step; onNewGame places them
  // again for the chosen grid.
  for (int p = 0; p <= 16; ++p) {
    auto* piece = new SliderPiece(p, this);
    piece->setGeometry(p == 0 ? rectTw(1440, 5640, 975, 975)
                              : rectTw(kBoardLeftTw + ((p - 1) % 4) * 960,
                                       kBoardTopTw + ((p - 1) / 4) * 960, 975, 975));
    connect(piece, &SliderPiece::pressed, this, &frmSPuz::picPieceMouseDown);
    picPiece[std::size_t(p)] = piece;
  }

  const ui::LabelLook onBack{
      .back = kBack, .fore = Qt::black, .font = ui::font(QStringLiteral("Arial"), 15.75)};
  lblFinish =
      ui::fixedLabel(this, "lblFinish", {5280, 120, 2655, 495}, tr("Finished Puzzle:", "lblFinish"),
                     {.back = kBack,
                      .fore = Qt::black,
                      .font = ui::font(QStringLiteral("Arial"), 15.75),
                      .alignment = Qt::AlignHCenter});
  lblFinish->hide();
  lblPuzzle = ui::fixedLabel(this, "lblPuzzle", {4800, 840, 2415, 495}, tr("Puzzles:", "lblPuzzle"),
                             onBack);
  lblPuzzle->hide();
  lblMoves[0] =
      ui::fixedLabel(this, "lblMoves0", {1200, 60, 1215, 495}, tr("Moves:", "lblMoves"), onBack);
  lblMoves[1] = ui::fixedLabel(this, "lblMoves1", {2400, 60, 975, 375}, "0",
                               {.back = kWhite,
                                .fore = kBlue,
                                .font = ui::font(QStringLiteral("Arial"), 15.75),
                                .alignment = Qt::AlignHCenter,
                                .border = true});
  for (ui::Label* label : lblMoves) label->hide();
  lblMoves[1]->setCaption(lblMoves[0]);

  cboFiles = new QComboBox(this);
  cboFiles->setObjectName("cboFiles");
  cboFiles->setGeometry(rectTw(6000, 840, 2295, 420));
  cboFiles->setFont(ui::font(QStringLiteral("MS Sans Serif"), 12, true));
  cboFiles->setAccessibleName(tr("Puzzles"));
  cboFiles->hide();
  // activated fires only when the user chooses an entry, not on setCurrentIndex, so onLoad calls
  // cboFilesClick itself.
  connect(cboFiles, &QComboBox::activated, this, &frmSPuz::cboFilesClick);

  const ui::FrameColors colors{kBlue, kYellow, kWhite};
  // The option buttons take their captions as UTF-8, which a translation may need.
  const QByteArray numbers = tr("Numbers", "optType").toUtf8();
  const QByteArray letters = tr("Letters", "optType").toUtf8();
  const QByteArray picture = tr("Picture", "optType").toUtf8();
  fraType = ui::optionFrame(this, "fraType", tr("Puzzle Type", "fraType"), {4800, 1320, 3615, 855},
                            colors, "optType",
                            {{numbers.constData(), {120, 360}},
                             {letters.constData(), {1440, 360}},
                             {picture.constData(), {2520, 360}}},
                            optType);
  fraSize = puzzles::sizeFrame(this, {4920, 2280}, colors,
                               {tr("Size", "fraSize"),
                                {tr("6 Pieces", "optSize"), tr("9 Pieces", "optSize"),
                                 tr("12 Pieces", "optSize"), tr("16 Pieces", "optSize")}},
                               optSize);
  fraDiff = puzzles::difficultyFrame(this, {6720, 2280}, colors,
                                     {tr("Difficulty", "fraDiff"),
                                      {tr("Easiest", "optDiff"), tr("Simple", "optDiff"),
                                       tr("Hard", "optDiff"), tr("Difficult", "optDiff")}},
                                     optDiff);
  // Each choice is written the moment it is clicked; the size and type also redraw the puzzle.
  connect(app::bindOptions(this, optSize, &app::SettingsRecord::SPuzSize), &QButtonGroup::idClicked,
          this, &frmSPuz::optSizeClick);
  connect(app::bindOptions(this, optType, &app::SettingsRecord::SPuzType), &QButtonGroup::idClicked,
          this, &frmSPuz::optTypeClick);
  connect(app::bindOptions(this, optDiff, &app::SettingsRecord::SPuzDiff), &QButtonGroup::idClicked,
          this, [this] { cmdScramble->setFocus(); });

  cmdScramble =
      puzzles::scrambleButton(this, {960, 5040, 2775, 495}, tr("&Scramble Puzzle", "cmdScramble"));
  connect(cmdScramble, &QAbstractButton::clicked, this, &frmSPuz::cmdScrambleClick);

  cmdOK = new QPushButton(tr("&OK", "cmdOK"), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(rectTw(1920, 5040, 975, 495));
  cmdOK->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75));
  cmdOK->hide();
  // OK presses the exit button, so leaving a finished game takes the same path as exiting.
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdExit->click(); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(25);
  connect(Timer1, &QTimer::timeout, this, &frmSPuz::Timer1_Timer);
}

void frmSPuz::onLoad() {
  // The pictures that came with the program and those the user added, by name, sorted; only
  // those that can be drawn, so that neither the list nor the random choice offers a blank.
  for (const SliderPicture& picture : SliderPictures(app::DataPath(), UserPictureFolder()))
    cboFiles->addItem(picture.name, picture.path);
  // With no picture there is nothing to choose: the Picture type shows its bare background.
  if (cboFiles->count() > 0) {
    // Each opening of the window starts on a random picture.
    cboFiles->setCurrentIndex(random().below(cboFiles->count()));
    cboFilesClick();
  }

  // The area is placed on the board side first, because SizeArea keeps whatever left edge the area
  // already has.
  placeArea(kBoardLeftTw);
  // The stored choices, applied as if clicked.
  const int size = Settings.SPuzSize;
  const int type = Settings.SPuzType;
  const int diff = Settings.SPuzDiff;
  // Size goes first so that the grid and piece sizes are set before the type's DrawArea uses them.
  optSize[std::size_t(size)]->setChecked(true);
  optSizeClick(size);
  optType[std::size_t(type)]->setChecked(true);
  optTypeClick(type);
  optDiff[std::size_t(diff)]->setChecked(true);
  cmdScramble->setFocus();
}

void frmSPuz::optSizeClick(int index) {
  Settings.SPuzSize = std::int16_t(index);
  grid_ = GridOfSize(index);
  // Resetting the puzzle to the new grid means the next Scramble uses it.
  puzzle_.SetUp(grid_);
  SizeArea();
  DrawArea();
  cmdScramble->setFocus();
}

void frmSPuz::optTypeClick(int index) {
  Settings.SPuzType = std::int16_t(index);
  type_ = index;
  lblPuzzle->setVisible(type_ == 2);
  cboFiles->setVisible(type_ == 2);
  DrawArea();
  cmdScramble->setFocus();
}

void frmSPuz::cboFilesClick() {
  // The picture is cleared first, so an empty or failed choice leaves no stale picture to draw.
  pichide_ = {};
  if (cboFiles->currentIndex() < 0) return;
  pichide_ = ui::readPictureFile(cboFiles->currentData().toString());
  // Only the Picture type (index 2, as laid out in fraType) shows the picture, so other types need
  // no redraw.
  if (type_ == 2) DrawArea();
}

void frmSPuz::SizeArea() {
  piece_ = PieceSizeFor(grid_, kAreaTw, kAreaPx);
  // The widget's pixel x is turned back into twips so that resizing keeps the current left edge.
  placeArea(picPuzzle->x() * ui::kTwipsPerPixel);
}

void frmSPuz::placeArea(int leftTw) {
  // Whole pieces can overshoot kAreaTw: four columns of 964 twips make 3856.
  picPuzzle->setGeometry(
      rectTw(leftTw, kBoardTopTw, grid_.columns * piece_.widthTw, grid_.rows * piece_.heightTw));
}

// The whole drawing, one unit a pixel of a piece, so that every face is cut at its own size.
void frmSPuz::DrawArea() {
  // Example for 4 by 4: each piece is 64 pixels, so the drawing is 256 by 256.
  const QSize size(grid_.columns * piece_.widthPx, grid_.rows * piece_.heightPx);
  QImage drawing(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&drawing);
  if (type_ == 2) {
    drawing.fill(kPictureBack);
    // A null render leaves the pale background showing, which is what the Picture type shows with
    // no picture.
    const QImage picture = ui::renderPicture(pichide_, size);
    if (!picture.isNull()) p.drawImage(0, 0, picture);
  } else {
    // Numbers are yellow on blue, letters white on grey.
    drawing.fill(type_ == 0 ? kBlue : QColor(128, 128, 128));
    p.setPen(type_ == 0 ? kYellow : kWhite);
    p.setFont(ui::font(QStringLiteral("Arial"), 24));
    // All n faces are drawn, including tile n, which the hole shows at the end and piece 0
    // carries.
    for (int i = 1; i <= grid_.n(); ++i) {
      const QRect cell(((i - 1) % grid_.columns) * piece_.widthPx,
                       ((i - 1) / grid_.columns) * piece_.heightPx, piece_.widthPx,
                       piece_.heightPx);
      p.drawText(cell, Qt::AlignCenter, FaceName(i));
    }
  }
  p.end();
  picPuzzle->setDrawing(drawing);
  picPuzzle->setAccessibleDescription(
      type_ == 0   ? tr("The numbers 1 to %1 in order").arg(grid_.n() - 1)
      : type_ == 1 ? tr("The letters A to %1 in order").arg(FaceName(grid_.n() - 1))
                   : tr("The %1").arg(pictureName()));
  // The faces on the board follow the drawing, so a covered window repaints them from it.
  if (GameRunning()) {
    for (int p = 1; p <= grid_.n(); ++p) showFace(p, shown_[std::size_t(p)]);
    // Piece 0 takes tile n's face, cut from the new drawing.
    picPiece[0]->setFace(FaceOf(grid_.n()));
  }
}

QString frmSPuz::FaceName(int tile) const {
  // Tile 1 is 'A' (64 + 1), and tile 8 is 'H'.
  if (type_ == 1) return QString(QChar(64 + tile));
  if (type_ == 0) return QString::number(tile);
  // Picture faces are never drawn as text; this name serves only the accessible descriptions.
  return tr("Part %1").arg(tile);
}

QString frmSPuz::pictureName() const {
  if (cboFiles->currentIndex() < 0) return tr("picture");
  // The list names are in capitals, so "HOT AIR BALLOON" becomes "Hot Air Balloon". SkipEmptyParts
  // ensures every word has a first character.
  QStringList words = cboFiles->currentText().toLower().split(' ', Qt::SkipEmptyParts);
  for (QString& word : words) word[0] = word[0].toUpper();
  return words.join(' ');
}

QString frmSPuz::FaceWords(int tile) const {
  if (type_ == 0) return tr("number %1").arg(tile);
  if (type_ == 1) return tr("letter %1").arg(FaceName(tile));
  // Where the piece belongs in the picture, by its row and column.
  static constexpr const char* kTop = QT_TRANSLATE_NOOP("games::frmSPuz", "top");
  static constexpr const char* kUpper = QT_TRANSLATE_NOOP("games::frmSPuz", "upper");
  static constexpr const char* kMiddle = QT_TRANSLATE_NOOP("games::frmSPuz", "middle");
  static constexpr const char* kLower = QT_TRANSLATE_NOOP("games::frmSPuz", "lower");
  static constexpr const char* kBottom = QT_TRANSLATE_NOOP("games::frmSPuz", "bottom");
  static constexpr const char* kFarLeft = QT_TRANSLATE_NOOP("games::frmSPuz", "far left");
  static constexpr const char* kLeft = QT_TRANSLATE_NOOP("games::frmSPuz", "left");
  static constexpr const char* kRight = QT_TRANSLATE_NOOP("games::frmSPuz", "right");
  static constexpr const char* kFarRight = QT_TRANSLATE_NOOP("games::frmSPuz", "far right");
  // By the number of rows, and of columns.
  static constexpr std::array<std::array<const char*, 4>, 5> kRowWords{
      {{}, {}, {kTop, kBottom}, {kTop, kMiddle, kBottom}, {kTop, kUpper, kLower, kBottom}}};
  static constexpr std::array<std::array<const char*, 4>, 5> kColumnWords{
      {{}, {}, {kLeft, kRight}, {kLeft, kMiddle, kRight}, {kFarLeft, kLeft, kRight, kFarRight}}};
  const char* row = kRowWords[std::size_t(grid_.rows)][std::size_t((tile - 1) / grid_.columns)];
  const char* column =
      kColumnWords[std::size_t(grid_.columns)][std::size_t((tile - 1) % grid_.columns)];
  // The piece in the middle of both is simply the middle one.
  const bool centre = row == kMiddle && column == kMiddle;
  //: A piece's place in the picture: the word of its row, then the word of its column
  //: ("top left").
  const QString part = !centre ? tr("%1 %2").arg(tr(row), tr(column)) : tr(kMiddle);
  //: What a piece shows: its place in the picture, then the picture's name ("top left of the
  //: Balloon").
  return tr("%1 of the %2").arg(part, pictureName());
}

std::vector<app::BoardCell> frmSPuz::boardCells() const {
  // There are no cells during the replay or after the puzzle is whole, since play has stopped.
  if (!GameRunning() || !puzzle_.Playing()) return {};
  std::vector<app::BoardCell> cells;
  for (int p = 1; p <= grid_.n(); ++p) {
    const int row = (p - 1) / grid_.columns, column = (p - 1) % grid_.columns;
    // shown_ holds the tile each position shows, with 0 for the hole, unlike the puzzle's board,
    // where the hole is tile n.
    const int tile = shown_[std::size_t(p)];
    cells.push_back(
        {.placeTw = QRect(kBoardLeftTw + column * piece_.widthTw,
                          kBoardTopTw + row * piece_.heightTw, piece_.widthTw, piece_.heightTw),
         .name = tile == 0 ? tr("Piece %1, empty").arg(p)
                           : tr("Piece %1, %2").arg(p).arg(FaceWords(tile))});
  }
  return cells;
}

void frmSPuz::activateCell(int index, bool /*other*/) {
  // Cells count from 0, while board positions count from 1.
  picPieceMouseDown(index + 1);
}

QImage frmSPuz::FaceOf(int tile) const {
  // The hole's tile 0 gives a null image, so its piece paints plain black.
  if (tile < 1) return {};
  const int i = tile - 1;
  return picPuzzle->drawing().copy((i % grid_.columns) * piece_.widthPx,
                                   (i / grid_.columns) * piece_.heightPx, piece_.widthPx,
                                   piece_.heightPx);
}

void frmSPuz::showFace(int p, int tile) {
  shown_[std::size_t(p)] = tile;
  SliderPiece* piece = picPiece[std::size_t(p)];
  piece->setFace(FaceOf(tile));
  piece->setAccessibleDescription(tile == 0 ? tr("Empty") : FaceName(tile));
}

void frmSPuz::cmdScrambleClick() {
  // The one button starts a game, or during play asks for the unscramble. The replay hides it.
  if (!GameRunning()) {
    NewGame();
  } else if (puzzle_.Playing()) {
    StartReplay();
  }
}

void frmSPuz::onNewGame() {
  for (QWidget* w : std::initializer_list<QWidget*>{fraType, fraSize, fraDiff, lblPuzzle, cboFiles})
    w->hide();
  lblFinish->show();
  shpFinish->show();
  placeArea(kModelLeftTw);
  picPuzzle->raise();

  const int n = grid_.n();
  // The loop runs to 16 so that pieces left over from a larger grid are hidden.
  for (int p = 1; p <= 16; ++p) {
    SliderPiece* piece = picPiece[std::size_t(p)];
    if (p > n) {
      piece->hide();
      continue;
    }
    const int row = (p - 1) / grid_.columns, column = (p - 1) % grid_.columns;
    // Each edge rounded on its own, so that neighbours meet without a gap.
    const QPoint from =
        ui::pointTw(kBoardLeftTw + column * piece_.widthTw, kBoardTopTw + row * piece_.heightTw);
    const QPoint to = ui::pointTw(kBoardLeftTw + (column + 1) * piece_.widthTw,
                                  kBoardTopTw + (row + 1) * piece_.heightTw);
    // QRect(topLeft, bottomRight) includes its bottom-right corner, hence the one-pixel step back.
    piece->setGeometry(QRect(from, to - QPoint(1, 1)));
    showFace(p, p);
    piece->show();
  }
  picPiece[0]->setFace(FaceOf(n));
  // Position n starts as the hole, since SetUp put the hole there.
  showFace(n, 0);
  playSound(QStringLiteral("space.wav"), 1);

  // The scramble's slides are applied without immediate repaints, so the whole scramble appears at
  // once.
  for (const Slide& slide : puzzle_.Scramble(Settings.SPuzDiff, random())) applySlide(slide, false);
  cmdScramble->setText(tr("&Unscramble Puzzle", "cmdScramble"));
  lblMoves[1]->setText(QStringLiteral("0"));
  for (ui::Label* label : lblMoves) label->show();
}

void frmSPuz::applySlide(const Slide& slide, bool repaintNow) {
  showFace(slide.to, shown_[std::size_t(slide.from)]);
  if (repaintNow) picPiece[std::size_t(slide.to)]->repaint();
  showFace(slide.from, 0);
}

void frmSPuz::picPieceMouseDown(int q) {
  // Piece 0 and clicks outside play do nothing. Every other click is judged by puzzle_.
  if (q == 0 || !puzzle_.Playing()) return;
  const auto result = puzzle_.ClickPiece(q);
  switch (result.what) {
    case SliderPuzzle::Click::Refused:
      playSound(QStringLiteral("uhoh.wav"), 0);
      return;
    case SliderPuzzle::Click::TooMany:
      ui::platform().messageBox(this, tr("Too Many Moves!"),
                                tr("You've taken too many moves, I'll solve it for you."));
      // ClickPiece has already started the puzzle's replay; calling it again resets the same
      // countdown and also starts the timer.
      StartReplay();
      return;
    case SliderPuzzle::Click::Moved:
    case SliderPuzzle::Click::Whole:
      break;
  }
  lblMoves[1]->setText(QString::number(puzzle_.MoveCount()));
  // The count and the moved piece are repainted at once rather than at the next event-loop pass.
  lblMoves[1]->repaint();
  playSound(QStringLiteral("ding.wav"), 1);
  applySlide(result.slide, true);
  boardChanged();
  if (result.what == SliderPuzzle::Click::Whole) ShowWhole();
}

void frmSPuz::ShowWhole() {
  // The hole is at position n here, both after a solved click and after a full replay, so showing
  // tile n there completes the picture.
  showFace(grid_.n(), grid_.n());
  picPiece[std::size_t(grid_.n())]->repaint();
  playSound(QStringLiteral("wow.wav"), 0);
  cmdScramble->hide();
  cmdOK->show();
  cmdOK->setFocus();
}

void frmSPuz::StartReplay() {
  for (ui::Label* label : lblMoves) label->hide();
  cmdScramble->hide();
  puzzle_.StartReplay();
  // Pictures replay at 25 ms a step, numbers and letters at 50.
  Timer1->setInterval(type_ == 2 ? 25 : 50);
  Timer1->start();
}

void frmSPuz::Timer1_Timer() {
  Slide slide;
  // Each tick undoes one move. The tick that spends the countdown stops the timer and shows the
  // finished puzzle.
  if (puzzle_.ReplayStep(slide)) applySlide(slide, false);
  if (puzzle_.Countdown() > 0) return;
  Timer1->stop();
  ShowWhole();
}

void frmSPuz::onEndGame() {
  // The timer is stopped first, so no replay step runs after the game ends.
  Timer1->stop();
  puzzle_.StopPlay();
  for (ui::Label* label : lblMoves) label->hide();
  cmdOK->hide();
  for (int p = 1; p <= 16; ++p) picPiece[std::size_t(p)]->hide();
  placeArea(kBoardLeftTw);
  lblFinish->hide();
  shpFinish->hide();
  fraDiff->show();
  fraType->show();
  fraSize->show();
  // The picture list returns only if the Picture type is chosen, as optTypeClick sets it.
  lblPuzzle->setVisible(type_ == 2);
  cboFiles->setVisible(type_ == 2);
  cmdScramble->setText(tr("&Scramble Puzzle", "cmdScramble"));
  cmdScramble->show();
  cmdScramble->setFocus();
}

}  // namespace games
