// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_says_window.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/helpers.h"
#include "app/random.h"
#include "app/settings.h"
#include "games/memory/simon_best_dialog.h"
#include "games/memory/simon_options.h"
#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/svg_picture.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

using app::Settings;
using ui::vbColor;

namespace {

const QColor kBackground = vbColor(0x00FFFF80);

const char* const kBoxSounds[] = {"zipecho.wav",  "boing.wav",    "pboing1.wav",
                                  "chimes.wav",   "skrplunk.wav", "corkpop.wav",
                                  "lgbubble.wav", "hibong.wav",   "mtlbong.wav"};

// Pictures 1..9.
const char* const kPictures[] = {"simon_ball",   "simon_gift",         "simon_bear",
                                 "simon_blocks", "simon_duck",         "simon_hamburger",
                                 "simon_hotdog", "simon_banana_split", "simon_clown"};
const char* const kPictureNames[] = {"Beach ball",    "Wrapped gift",  "Teddy bear",
                                     "Letter blocks", "Duck on water", "Hamburger",
                                     "Hot dog",       "Banana split",  "Clown"};
const char* const kShapeNames[] = {"Square",   "Tall rectangle", "Wide rectangle",
                                   "Circle",   "Flat ellipse",   "Tall ellipse",
                                   "Triangle", "Hexagon",        "Octagon"};
const char* const kColorNames[] = {"White", "Yellow", "Magenta",   "Red",       "Cyan",
                                   "Green", "Blue",   "Dark grey", "Light grey"};

// Colour number k (1..9) is palette colour 16 - k.
QColor ItemColor(int k) {
  return ui::qbColor(16 - k);
}

// Boxes 1..9 three by three, in twips.
QRect boxPlaceTw(int k) {
  constexpr int lefts[] = {240, 1920, 3600};
  constexpr int tops[] = {120, 2040, 3960};
  return {lefts[(k - 1) % 3], tops[(k - 1) / 3], 1572, 1812};
}

// Shapes 1 to 6 are measured in whole twips, 7 to 9 in whole pixels; `w` and `h` are the
// drawing area in pixels. The painter draws in pixels.
double twipsPart(double fraction, int pixels) {
  return std::round(fraction * ui::twips(pixels)) / ui::kTwipsPerPixel;
}
QPolygonF polygon(std::initializer_list<std::pair<double, double>> corners, int w, int h) {
  QPolygonF points;
  for (const auto& [fx, fy] : corners) points << QPointF(std::round(fx * w), std::round(fy * h));
  return points;
}

void drawShape(QPainter& p, int shape, int w, int h) {
  const auto rect = [&](double fx, double fy) {
    const double x = twipsPart(fx, w);
    const double y = twipsPart(fy, h);
    p.drawRect(QRectF(QPointF(x, y), QPointF(w - x, h - y)));
  };
  const auto ellipse = [&](double rx, double ry) {
    p.drawEllipse(QPointF(twipsPart(0.5, w), twipsPart(0.5, h)), rx, ry);
  };
  const double radius = twipsPart(0.45, w);
  switch (shape) {
    case 1:
      rect(0.15, 0.15);
      break;
    case 2:
      rect(0.3, 0.05);
      break;
    case 3:
      rect(0.05, 0.3);
      break;
    case 4:
      ellipse(radius, radius);
      break;
    case 5:
      ellipse(radius, radius / 2);
      break;
    case 6:
      ellipse(radius / 2, radius);
      break;
    case 7:
      p.drawPolygon(polygon({{0.05, 0.95}, {0.5, 0.05}, {0.95, 0.95}}, w, h));
      break;
    case 8:
      p.drawPolygon(polygon(
          {{0.05, 0.5}, {0.25, 0.05}, {0.75, 0.05}, {0.95, 0.5}, {0.75, 0.95}, {0.25, 0.95}}, w,
          h));
      break;
    case 9:
      p.drawPolygon(polygon({{0.05, 0.3},
                             {0.3, 0.05},
                             {0.7, 0.05},
                             {0.95, 0.3},
                             {0.95, 0.7},
                             {0.7, 0.95},
                             {0.3, 0.95},
                             {0.05, 0.7}},
                            w, h));
      break;
    default:
      break;
  }
}

const QString kClickThisButton = QStringLiteral("\rClick This Button");

}  // namespace

SimonBox::SimonBox(int k, QWidget* parent) : QWidget(parent), k_(k) {
  setObjectName(QStringLiteral("picHidden%1").arg(k));
  setAccessibleName(QStringLiteral("Box %1").arg(k));
  setGeometry(ui::rectTw(boxPlaceTw(k).x(), boxPlaceTw(k).y(), boxPlaceTw(k).width(),
                         boxPlaceTw(k).height()));
}

void SimonBox::clearBox(const QColor& back) {
  back_ = back;
  shape_ = 0;
  picture_ = 0;
  setAccessibleDescription({});
  update();
}

void SimonBox::showShape(int shape, const QColor& fill) {
  shape_ = shape;
  fill_ = fill;
  update();
}

void SimonBox::showPicture(int picture) {
  picture_ = picture;
  setAccessibleDescription(QString::fromUtf8(kPictureNames[picture - 1]));
  update();
}

void SimonBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  // A thin sunken edge; the drawing area lies inside it.
  p.setPen(Qt::darkGray);
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(Qt::lightGray);
  p.drawLine(width() - 1, 1, width() - 1, height() - 1);
  p.drawLine(1, height() - 1, width() - 1, height() - 1);
  const int w = width() - 2;
  const int h = height() - 2;
  p.translate(1, 1);
  p.setRenderHint(QPainter::Antialiasing);
  if (shape_ != 0) {
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill_);
    drawShape(p, shape_, w, h);
  }
  if (picture_ != 0) {
    const QString resource =
        QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(kPictures[picture_ - 1]));
    if (QFile::exists(resource))
      p.drawPixmap(0, 0, ui::svgPixmap(resource, {w, h}, devicePixelRatioF()));
  }
}

void SimonBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked(k_);
  }
}

namespace {

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.name = "frmSimon",
                          .caption = "Simon Says",
                          .widthTw = 8190,
                          .heightTw = 5910,
                          .background = kBackground,
                          .helpContext = 2,
                          // The end sounds, then the sound of each box 1..9.
                          .sounds = {"tada.wav", "uhoh.wav", "space.wav", "zipecho.wav",
                                     "boing.wav", "pboing1.wav", "chimes.wav", "skrplunk.wav",
                                     "corkpop.wav", "lgbubble.wav", "hibong.wav", "mtlbong.wav"}};
  s.choiceAtTw = {5400, 4320};
  s.choiceBack = kBackground;
  s.message = app::MessageStyle{
      .placeTw = {5520, 120, 2415, 1695}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x000000FF)};
  return s;
}

}  // namespace

frmSimon::frmSimon(app::frmMenu& menu)
    : GameWindow(menu, windowLayout()), random_(&app::globalRandom()) {
  const QFont titleFont = ui::font(QStringLiteral("Arial"), 15.75);
  const ui::LabelLook score{.back = kBackground,
                            .fore = vbColor(0x00FF0000),
                            .font = titleFont,
                            .alignment = Qt::AlignHCenter};
  ui::LabelLook allTime = score;
  allTime.fore = vbColor(0x00C00000);
  ui::fixedLabel(this, "Label10", {5880, 2040, 855, 375}, "Score", score);
  ui::fixedLabel(this, "Label11", {5280, 2640, 2775, 375}, "Best Score", score);
  ui::fixedLabel(this, "Label12", {5280, 3480, 2775, 375}, "All-Time Best", allTime);

  const ui::LabelLook number{.back = Qt::white,
                             .fore = Qt::black,
                             .font = ui::font(QStringLiteral("Arial"), 13.5, true),
                             .alignment = Qt::AlignHCenter,
                             .border = true};
  const ui::LabelLook holder{.back = kBackground, .fore = Qt::black};
  lblScore[0] = ui::fixedLabel(this, "lblScore0", {6840, 2040, 735, 375}, "0", number);
  lblName[1] = ui::fixedLabel(this, "lblName1", {5400, 3000, 1815, 375}, {}, holder);
  lblScore[1] = ui::fixedLabel(this, "lblScore1", {7320, 3000, 735, 375}, {}, number);
  lblName[2] = ui::fixedLabel(this, "lblName2", {5400, 3840, 1815, 375}, {}, holder);
  lblScore[2] = ui::fixedLabel(this, "lblScore2", {7320, 3840, 735, 375}, {}, number);
  lblScore[0]->setAccessibleName(QStringLiteral("Score"));
  lblScore[1]->setAccessibleName(QStringLiteral("Best Score"));
  lblScore[2]->setAccessibleName(QStringLiteral("All-Time Best"));

  for (int k = 1; k <= SimonSays::kBoxes; ++k) {
    auto* box = new SimonBox(k, this);
    box->hide();
    connect(box, &SimonBox::clicked, this, &frmSimon::BoxClicked);
    picHidden[std::size_t(k)] = box;
  }

  cmdSee = new QPushButton(QStringLiteral("See Pattern"), this);
  cmdSee->setObjectName("cmdSee");
  cmdSee->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  cmdSee->setGeometry(ui::rectTw(6000, 1320, 1575, 375));
  cmdSee->setDefault(true);
  cmdSee->hide();
  connect(cmdSee, &QPushButton::clicked, this, &frmSimon::SeePattern);
  // The default button: Enter presses it while it is on show.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    new QShortcut(QKeySequence(key), this, this, [this] {
      if (!cmdSee->isHidden()) cmdSee->click();
    });
  }

  setOptionsDialog([](app::GameWindow* window) { return new optSimon(window); });
}

void frmSimon::onLoad() {
  tada_ = sound(QStringLiteral("tada.wav"));
  uhoh_ = sound(QStringLiteral("uhoh.wav"));
  space_ = sound(QStringLiteral("space.wav"));
  for (int k = 1; k <= SimonSays::kBoxes; ++k) {
    boxSound_[std::size_t(k)] = sound(QString::fromUtf8(kBoxSounds[k - 1]));
  }
  showBests(Settings.SimonItems);
}

void frmSimon::showBest(int row, const QString& name, int score) {
  lblName[std::size_t(row)]->setText(name);
  lblScore[std::size_t(row)]->setText(QString::number(score));
}

void frmSimon::showBests(int boxes) {
  const auto n = std::size_t(boxes);
  showBest(1, Settings.SimonSessionName[n], Settings.SimonSessionBest[n]);
  showBest(2, Settings.SimonAllTimeName[n], Settings.SimonAllTimeBest[n]);
}

void frmSimon::showMessageNow(const QString& text) {
  setMessage(text);
  lblMessage->repaint();
}

void frmSimon::onNewGame() {
  const int boxes = std::clamp<int>(Settings.SimonItems, 2, SimonSays::kBoxes);
  type_ = Settings.SimonType;
  cmdSee->hide();
  showBests(boxes);
  for (int k = 1; k <= SimonSays::kBoxes; ++k) {
    picHidden[std::size_t(k)]->hide();
    picHidden[std::size_t(k)]->clearBox(Qt::white);
  }
  game_.NewGame(boxes, *random_);
  for (int k = 1; k <= boxes; ++k) {
    DrawBoxItem(k);
    picHidden[std::size_t(k)]->show();
  }
  lblScore[0]->setText(QStringLiteral("0"));
  setMessage(kClickThisButton);
  cmdSee->show();
}

void frmSimon::DrawBoxItem(int k) {
  SimonBox* box = picHidden[std::size_t(k)];
  const int item = game_.BoxItem(k);
  switch (type_) {
    case 0:
      box->showShape(game_.CommonShape(), ItemColor(item));
      box->setAccessibleDescription(QStringLiteral("%1 %2").arg(
          QString::fromUtf8(kColorNames[item - 1]),
          QString::fromUtf8(kShapeNames[game_.CommonShape() - 1]).toLower()));
      break;
    case 1:
      box->showShape(item, ItemColor(game_.CommonColor()));
      box->setAccessibleDescription(QString::fromUtf8(kShapeNames[item - 1]));
      break;
    default:
      box->showPicture(item);
      break;
  }
}

void frmSimon::FlashBox(int k) {
  SimonBox* box = picHidden[std::size_t(k)];
  box->clearBox(ui::qbColor(game_.FlashColor()));
  box->repaint();
  // Lit for as long as the box's sound plays.
  app::PlayWave(boxSound_[std::size_t(k)], 0);
  box->clearBox(Qt::white);
  box->repaint();
  DrawBoxItem(k);
  box->repaint();
  app::Wait(0.2);
}

void frmSimon::SeePattern() {
  cmdSee->hide();
  showMessageNow({});
  if (game_.Full()) {
    showMessageNow(QStringLiteral("\rYou are too good!"));
    EndGame();
    return;
  }
  game_.Grow(*random_);
  for (int i = 1; i <= game_.PatternLength(); ++i) FlashBox(game_.Pattern(i));
  showMessageNow(QStringLiteral("Repeat Pattern\rBy Clicking\rOn Boxes"));
}

void frmSimon::BoxClicked(int k) {
  if (!GameRunning() || !cmdSee->isHidden() || game_.PatternLength() == 0) return;
  const SimonSays::Click result = game_.Press(k);
  FlashBox(k);
  switch (result) {
    case SimonSays::Click::Continue:
      return;
    case SimonSays::Click::Complete:
      lblScore[0]->setText(QString::number(game_.Score()));
      showMessageNow(QStringLiteral("\rGood"));
      app::PlayWave(tada_, 0);
      app::Wait(1.0);
      setMessage(kClickThisButton);
      cmdSee->show();
      return;
    case SimonSays::Click::Wrong:
      showMessageNow(QStringLiteral("\rSorry ...\rWatch Again"));
      app::PlayWave(uhoh_, 0);
      app::Wait(1.0);
      for (int i = 1; i <= game_.PatternLength(); ++i) FlashBox(game_.Pattern(i));
      app::Wait(1.0);
      EndGame();
      return;
  }
}

void frmSimon::onEndGame() {
  cmdSee->hide();
  showMessageNow(QStringLiteral("\rGame Over"));
  const int boxes = game_.Boxes();
  const auto n = std::size_t(boxes);
  const int score = game_.Score();
  const SimonRanking ranking =
      RankSimonScore(score, Settings.SimonSessionBest[n], Settings.SimonAllTimeBest[n]);
  if (!ranking.runBest) return;
  Settings.SimonSessionBest[n] = std::int16_t(score);
  app::PlayWave(space_, 0);
  frmBest dialog(boxes, this);
  dialog.exec();
  showBest(1, Settings.SimonSessionName[n], Settings.SimonSessionBest[n]);
  if (!ranking.allTimeBest) return;
  Settings.SimonAllTimeName[n] = Settings.SimonSessionName[n];
  Settings.SimonAllTimeBest[n] = std::int16_t(score);
  showBest(2, Settings.SimonAllTimeName[n], Settings.SimonAllTimeBest[n]);
}

}  // namespace games
