// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/codebreaker_window.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "app/preferences.h"
#include "app/settings.h"
#include "games/deduction/codebreaker_options.h"
#include "ui/colour_letter.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

constexpr app::GameEntry kCodebreakerGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Codebreaker"),
    .windowName = "frmCode",
    .helpContext = 3,
    .left = 2880,
    .top = 1680,
    .open = &app::openGameWindow<frmCode>};

using app::Settings;
using ui::vbColor;

namespace {

const QColor kBlack = vbColor(0x00000000);
const QColor kYellow = vbColor(0x0000FFFF);
const QColor kWhite = vbColor(0x00FFFFFF);

// A text kept for translation at display, with the control that shows it.
struct Words {
  const char* source;
  const char* control;
};

struct PegColour {
  const char* name;
  Words label;  // the name with the key (%1) beside its box
  char key;     // the same in every language: the letters on the pegs are the keys' own
  std::uint32_t colour;
};

// Colours 1..8.
constexpr std::array<PegColour, Codebreaker::kColors> kPegColours{{
    {QT_TRANSLATE_NOOP("games::frmCode", "Red"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "Red (%1)", "lblName"), 'R', 0x000000FF},
    {QT_TRANSLATE_NOOP("games::frmCode", "Yellow"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "Yellow (%1)", "lblName"), 'Y', 0x0000FFFF},
    {QT_TRANSLATE_NOOP("games::frmCode", "Blue"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "Blue (%1)", "lblName"), 'B', 0x00FF0000},
    {QT_TRANSLATE_NOOP("games::frmCode", "Green"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "Green (%1)", "lblName"), 'G', 0x0000FF00},
    {QT_TRANSLATE_NOOP("games::frmCode", "White"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "White (%1)", "lblName"), 'W', 0x00FFFFFF},
    {QT_TRANSLATE_NOOP("games::frmCode", "Purple"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "Purple (%1)", "lblName"), 'P', 0x00FF00FF},
    {QT_TRANSLATE_NOOP("games::frmCode", "Gray"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "Gray (%1)", "lblName"), 'A', 0x00C0C0C0},
    {QT_TRANSLATE_NOOP("games::frmCode", "Aqua"),
     //: %1 is a letter: the key that types the colour
     QT_TRANSLATE_NOOP3("games::frmCode", "Aqua (%1)", "lblName"), 'Q', 0x00FFFF00},
}};

const PegColour& pegColour(int i) {
  return kPegColours[std::size_t(i - 1)];
}

QColor PegColor(int i) {
  return vbColor(pegColour(i).colour);
}

QString colourName(int i) {
  return QCoreApplication::translate("games::frmCode", pegColour(i).name);
}

QString colourLabel(int i) {
  const Words& label = pegColour(i).label;
  return QCoreApplication::translate("games::frmCode", label.source, label.control)
      .arg(QChar(pegColour(i).key));
}

// Rows 1..20 stand in four columns of five; 21 holds the code.
QPoint rowAtTw(int row) {
  if (row > Codebreaker::kRows) return {6720, 4680};
  const int k = row - 1;
  return {120 + 2160 * (k / 5), 120 + 600 * (k % 5)};
}

constexpr int kRowWidthBase = 1455;
constexpr int kRowHeight = 495;

int rowWidthTw(int positions) {
  return kRowWidthBase + 240 * positions - 1200;
}

// A colour box answers a click as a button would, and with shapes as well as colours it shows
// the key that types its colour.
class ColorBox : public ui::Label {
 public:
  ColorBox(int colour, QWidget* parent) : ui::Label(parent), colour_(colour) {}
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ui::Label::paintEvent(event);
    if (!app::Preferences.Shapes) return;
    QPainter p(this);
    ui::drawColourLetter(p, QLatin1Char(pegColour(colour_).key), PegColor(colour_),
                         QRectF(rect()).center(), kBoxLetterHeight);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick) {
      onClick();
    }
  }

 private:
  // Capitals a little under half the box's height.
  static constexpr double kBoxLetterHeight = 11;
  int colour_;
};

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kCodebreakerGame,
                          .widthTw = 8580,
                          .heightTw = 5505,
                          .background = kBlack,
                          .sounds = {"corkpop.wav", "uhoh.wav", "tada.wav"}};
  s.choiceAtTw = {120, 3840};
  s.choiceBack = kBlack;
  s.message = app::MessageStyle{.placeTw = {240, 3480, 2415, 495},
                                .back = kBlack,
                                .fore = vbColor(0x00FFFF00),
                                .fontFamily = "Arial",
                                .fontPoints = 12,
                                .bold = false,
                                .border = false};
  return s;
}

CodeShape shapeInSettings() {
  return {Settings.CodePositions, Settings.CodeColors, Settings.CodeRepeat == 1};
}

}  // namespace

static_assert(app::range::CodePositions.hi == Codebreaker::kMaxPositions);
static_assert(app::range::CodeColors.hi == Codebreaker::kColors);

frmCode::frmCode(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  // A settings file may hold a shape no code can be made in (no repeats with fewer colours
  // than positions): bring it into range before the options dialog shows it.
  const CodeShape mended = MendCodeShape(shapeInSettings());
  Settings.CodePositions = std::int16_t(mended.positions);
  Settings.CodeColors = std::int16_t(mended.colors);
  Settings.CodeRepeat = std::int16_t(mended.repeat ? 1 : 0);

  setFont(ui::font(QStringLiteral("Arial"), 18));
  // The message label reaches down behind the top edge of the button frame.
  fraChoice->raise();

  for (int row = 1; row <= Codebreaker::kRows + 1; ++row) {
    const QPoint at = rowAtTw(row);
    const QByteArray name = QStringLiteral("shpGuess%1").arg(row).toUtf8();
    auto* shape = new ui::Shape(this, name.constData(), {at.x(), at.y(), kRowWidthBase, kRowHeight},
                                {}, kYellow, 2);
    shape->setRounded(true);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setVisible(row > Codebreaker::kRows);
    shpGuess[std::size_t(row)] = shape;
  }
  // The cover keeps this size whatever the number of positions, however narrow the row it
  // hides.
  shpBack = new ui::Shape(this, "shpBack", {6720, 4680, kRowWidthBase, kRowHeight},
                          vbColor(0x00FF0000), kYellow, 2);
  shpBack->setRounded(true);
  shpBack->setHatch(Qt::DiagCrossPattern, vbColor(0x000000FF));
  shpBack->setAttribute(Qt::WA_TransparentForMouseEvents);
  shpBack->setAccessibleName(tr("Hidden code"));

  Frame1 = ui::captionFrame(this, "Frame1", tr("Colors ", "Frame1"), {3000, 3360, 3375, 1935},
                            {.back = kBlack, .caption = kYellow});
  const ui::LabelLook nameLook{
      .back = kBlack, .fore = kWhite, .font = ui::font(QStringLiteral("MS Sans Serif"), 9.75)};
  constexpr std::array<int, 4> kBoxTops{360, 720, 1080, 1440};
  constexpr std::array<int, 8> kNameTops{360, 840, 1200, 1560, 480, 840, 1200, 1560};
  for (int i = 1; i <= Codebreaker::kColors; ++i) {
    const bool second = i > 4;
    auto* box = new ColorBox(i, Frame1);
    box->setObjectName(QStringLiteral("lblColor%1").arg(i));
    box->setGeometry(ui::rectTw(second ? 1800 : 240, kBoxTops[std::size_t((i - 1) % 4)], 375, 375));
    box->setColors(PegColor(i), kBlack);
    box->setBorder(true);
    box->setAccessibleName(colourName(i));
    box->onClick = [this, i] { EnterColor(i); };
    lblColor[std::size_t(i)] = box;
    lblName[std::size_t(i)] = ui::fixedLabel(
        Frame1, QStringLiteral("lblName%1").arg(i),
        {second ? 2280 : 720, kNameTops[std::size_t(i - 1)], 1050, 255}, colourLabel(i), nameLook);
  }

  ui::fixedLabel(this, "Label1", {6720, 4320, 1455, 255}, tr("Solution:", "Label1"),
                 {.back = kBlack,
                  .fore = kYellow,
                  .font = ui::font(QStringLiteral("Arial"), 12, true),
                  .alignment = Qt::AlignHCenter});

  cmdErase = new ui::Button3D(tr("&Erase Guess", "cmdErase"), this);
  cmdErase->setObjectName("cmdErase");
  cmdErase->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  cmdErase->setGeometry(ui::rectTw(6600, 3600, 1695, 495));
  cmdErase->setEnabled(false);
  connect(cmdErase, &QAbstractButton::clicked, this, &frmCode::EraseGuess);

  setKeyPreview(true);
  setOptionsDialog([](app::GameWindow* window) { return new optCode(window); });
}

void frmCode::onLoad() {
  showColors(Settings.CodeColors);
  showRepeatMessage(Settings.CodeRepeat == 1);
  describeBoard();
}

void frmCode::showColors(int colors) {
  for (int i = 1; i <= Codebreaker::kColors; ++i) {
    lblColor[std::size_t(i)]->setVisible(i <= colors);
    lblName[std::size_t(i)]->setVisible(i <= colors);
  }
}

void frmCode::showRepeatMessage(bool repeat) {
  setMessage(repeat ? tr("Colors Can Repeat", "lblMessage")
                    : tr("Colors Cannot Repeat", "lblMessage"));
}

void frmCode::onNewGame() {
  // Letters typed from now on are pegs, whichever control was last clicked.
  setFocus();
  cmdErase->setEnabled(true);
  codeShown_ = false;
  shpBack->show();

  const CodeShape shape = MendCodeShape(shapeInSettings());
  const int width = rowWidthTw(shape.positions);
  for (int row = 1; row <= Codebreaker::kRows + 1; ++row) {
    const QPoint at = rowAtTw(row);
    shpGuess[std::size_t(row)]->setGeometry(ui::rectTw(at.x(), at.y(), width, kRowHeight));
    if (row <= Codebreaker::kRows) shpGuess[std::size_t(row)]->setVisible(row == 1);
  }

  showColors(shape.colors);
  showRepeatMessage(shape.repeat);
  game_.NewGame(shape, random());
  dealt_ = true;
  describeBoard();
  update();
}

void frmCode::EnterColor(int i) {
  if (!GameRunning()) return;
  const int row = game_.GuessRow();
  const Codebreaker::Entry entry = game_.EnterColor(i);
  if (entry == Codebreaker::Entry::Ignored) return;
  describeBoard();
  repaint();
  playSound(QStringLiteral("corkpop.wav"), 1);
  switch (entry) {
    case Codebreaker::Entry::Solved:
      // The fanfare plays while the game still stands, before the code comes out.
      playSound(QStringLiteral("tada.wav"));
      EndGame();
      return;
    case Codebreaker::Entry::Wrong:
    case Codebreaker::Entry::Lost:
      playSound(QStringLiteral("uhoh.wav"));
      if (entry == Codebreaker::Entry::Lost) {
        EndGame();
      } else {
        shpGuess[std::size_t(row + 1)]->show();
      }
      return;
    default:
      return;
  }
}

void frmCode::EraseGuess() {
  if (!GameRunning()) return;
  // The open row is emptied in the game and drawn afresh from it, so no edge of a peg stays.
  game_.EraseGuess();
  describeBoard();
  update();
}

void frmCode::onEndGame() {
  game_.Stop();
  cmdErase->setEnabled(false);
  shpBack->hide();
  codeShown_ = true;
  describeBoard();
  update();
}

bool frmCode::KeyPreview(QKeyEvent* event) {
  if (!GameRunning()) return false;
  // Alt and Ctrl keep their keys for the buttons' access keys and shortcuts.
  if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString text = event->text();
  if (text.size() != 1) return false;
  const QChar key = text[0].toUpper();
  for (int i = 1; i <= game_.Shape().colors; ++i) {
    if (key == QLatin1Char(pegColour(i).key)) {
      EnterColor(i);
      return true;
    }
  }
  return false;
}

void frmCode::DrawGuessPeg(QPainter& p, int row, int pos, int colour) const {
  // An upright ellipse twice as tall as it is wide, in the middle of its place in the row.
  const QPoint at = rowAtTw(row);
  const QPointF centre((at.x() + 240.0 * pos) / ui::kTwipsPerPixel,
                       (at.y() + 240.0) / ui::kTwipsPerPixel);
  p.setPen(QPen(PegColor(colour), 1));
  p.setBrush(PegColor(colour));
  p.drawEllipse(centre, 100.0 / ui::kTwipsPerPixel, 200.0 / ui::kTwipsPerPixel);
  // The key's letter, as narrow as a peg allows.
  if (app::Preferences.Shapes)
    ui::drawColourLetter(p, QLatin1Char(pegColour(colour).key), PegColor(colour), centre, 8);
}

void frmCode::DrawCounts(QPainter& p, int row, CodeScore counts) const {
  const QRect shape = shpGuess[std::size_t(row)]->geometry();
  const QPoint at = rowAtTw(row);
  const QPointF origin(shape.right() + 1 + 40.0 / ui::kTwipsPerPixel,
                       (at.y() + 50.0) / ui::kTwipsPerPixel);
  p.setPen(kWhite);
  p.setFont(font());
  p.drawText(origin + QPointF(0, QFontMetricsF(font()).ascent()),
             QStringLiteral("%1|%2").arg(counts.exact).arg(counts.colourOnly));
}

void frmCode::paintEvent(QPaintEvent*) {
  if (!dealt_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int positions = game_.Positions();
  for (int row = 1; row <= Codebreaker::kRows; ++row) {
    for (int pos = 1; pos <= positions; ++pos) {
      if (const int colour = game_.Guess(row, pos); colour != 0) DrawGuessPeg(p, row, pos, colour);
    }
    if (game_.Scored(row)) DrawCounts(p, row, game_.Counts(row));
  }
  if (codeShown_) {
    for (int pos = 1; pos <= positions; ++pos)
      DrawGuessPeg(p, Codebreaker::kRows + 1, pos, game_.HiddenCode(pos));
  }
}

void frmCode::describeBoard() {
  // Each row entered so far with the counts it earned, then the code once it is shown. Each
  // row on show is named by the same words, so that a screen reader can go through them.
  QStringList rows;
  const int positions = game_.Positions();
  for (int row = 1; row <= Codebreaker::kRows; ++row) {
    QStringList pegs;
    for (int pos = 1; dealt_ && pos <= positions; ++pos) {
      if (const int colour = game_.Guess(row, pos); colour != 0) pegs << colourName(colour);
    }
    const QString entered = pegs.isEmpty() ? tr("empty") : pegs.join(QStringLiteral(", "));
    QString line;
    if (dealt_ && game_.Scored(row)) {
      const CodeScore counts = game_.Counts(row);
      //: A row (%1), its pegs (%2) and the counts it earned as the board shows them (%3|%4)
      line = tr("Row %1: %2: %3|%4, %3 in the right place, %4 of a right colour elsewhere")
                 .arg(row)
                 .arg(entered)
                 .arg(counts.exact)
                 .arg(counts.colourOnly);
    } else {
      line = tr("Row %1: %2").arg(row).arg(entered);
    }
    shpGuess[std::size_t(row)]->setAccessibleName(line);
    if (!pegs.isEmpty()) rows << line;
  }
  if (codeShown_) {
    QStringList code;
    for (int pos = 1; pos <= positions; ++pos) code << colourName(game_.HiddenCode(pos));
    rows << tr("Solution: %1").arg(code.join(QStringLiteral(", ")));
    shpGuess[Codebreaker::kRows + 1]->setAccessibleName(rows.last());
  } else {
    rows << tr("Solution: hidden");
    // The cover over the code speaks for it.
    shpGuess[Codebreaker::kRows + 1]->setAccessibleName({});
  }
  setAccessibleDescription(rows.join(QStringLiteral("; ")));
}

std::vector<app::BoardCell> frmCode::boardCells() const {
  std::vector<app::BoardCell> cells;
  for (int i = 1; i <= Codebreaker::kColors; ++i) {
    const ui::Label* box = lblColor[std::size_t(i)];
    if (box->isHidden()) continue;
    const QRect place(box->mapTo(this, QPoint(0, 0)), box->size());
    cells.push_back({.placeTw = QRect(ui::twips(place.x()), ui::twips(place.y()),
                                      ui::twips(place.width()), ui::twips(place.height())),
                     .name = tr("%1, key %2").arg(colourName(i)).arg(QChar(pegColour(i).key))});
  }
  return cells;
}

void frmCode::activateCell(int index, bool /*other*/) {
  // The boxes on show are the first colours, in order.
  static_cast<ColorBox*>(lblColor[std::size_t(index + 1)])->onClick();
}

}  // namespace games
