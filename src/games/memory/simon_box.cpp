// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_box.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "ui/colour_letter.h"
#include "ui/controls/svg_picture.h"
#include "ui/twips.h"

namespace games {

namespace {

// Pictures 1..9.
const char* const kPictures[] = {"simon_ball",   "simon_gift",         "simon_bear",
                                 "simon_blocks", "simon_duck",         "simon_hamburger",
                                 "simon_hotdog", "simon_banana_split", "simon_clown"};
// What each picture shows, for screen readers; read in the Simon Says window's words.
const char* const kPictureNames[] = {QT_TRANSLATE_NOOP("games::frmSimon", "Beach ball"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Wrapped gift"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Teddy bear"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Letter blocks"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Duck on water"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Hamburger"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Hot dog"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Banana split"),
                                     QT_TRANSLATE_NOOP("games::frmSimon", "Clown")};
// Boxes 1..9 three by three, in twips.
QRect boxPlaceTw(int k) {
  // Box k lies in column (k-1) % 3 and row (k-1) / 3: box 5 gives lefts[1] = 1920 and tops[1] =
  // 2040, so it is the middle box. Every box is 1572 by 1812 twips.
  constexpr int lefts[] = {240, 1920, 3600};
  constexpr int tops[] = {120, 2040, 3960};
  return {lefts[(k - 1) % 3], tops[(k - 1) / 3], 1572, 1812};
}

// Shapes 1 to 6 are measured in whole twips, 7 to 9 in whole pixels; `w` and `h` are the
// drawing area in pixels. The painter draws in pixels.
double twipsPart(double fraction, int pixels) {
  // The pixel size is turned into twips, the fraction is taken and rounded to whole twips, and the
  // result is turned back into pixels, so shapes 1 to 6 snap to the twip grid and not the pixel
  // grid.
  return std::round(fraction * ui::twips(pixels)) / ui::kTwipsPerPixel;
}
QPolygonF polygon(std::initializer_list<std::pair<double, double>> corners, int w, int h) {
  QPolygonF points;
  // Each corner is a fraction of the width and height, rounded to a whole pixel.
  for (const auto& [fx, fy] : corners) points << QPointF(std::round(fx * w), std::round(fy * h));
  return points;
}

void drawShape(QPainter& p, int shape, int w, int h) {
  // A rectangle inset by the same amount on opposite sides, so it stays centred: fx 0.3 with fy
  // 0.05 leaves 40% of the width and 90% of the height, a tall rectangle.
  const auto rect = [&](double fx, double fy) {
    const double x = twipsPart(fx, w);
    const double y = twipsPart(fy, h);
    p.drawRect(QRectF(QPointF(x, y), QPointF(w - x, h - y)));
  };
  // Centred in the drawing area; the radii are already in pixels.
  const auto ellipse = [&](double rx, double ry) {
    p.drawEllipse(QPointF(twipsPart(0.5, w), twipsPart(0.5, h)), rx, ry);
  };
  // Taken from the width alone and used for both axes, so shape 4 is a true circle even though
  // boxes are taller than they are wide.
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
      // The apex is at the top middle; paintEvent lowers the letter to suit it.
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
    // Shape 0, and any number past 9, draws nothing.
    default:
      break;
  }
}

}  // namespace

SimonBox::SimonBox(int k, QWidget* parent) : QWidget(parent), k_(k) {
  setObjectName(QStringLiteral("picHidden%1").arg(k));
  setAccessibleName(QCoreApplication::translate("games::frmSimon", "Box %1").arg(k));
  // The widget's place comes from boxPlaceTw, turned from twips into pixels.
  setGeometry(ui::rectTw(boxPlaceTw(k).x(), boxPlaceTw(k).y(), boxPlaceTw(k).width(),
                         boxPlaceTw(k).height()));
}

// Sets the background colour and drops the shape, the picture and the screen-reader description,
// so the box shows only its colour until an item is drawn on it again.
void SimonBox::clearBox(const QColor& back) {
  back_ = back;
  shape_ = 0;
  picture_ = 0;
  setAccessibleDescription({});
  update();
}

// Leaves the background and the accessible description untouched; the caller sets the description.
void SimonBox::showShape(int shape, const QColor& fill, QChar letter) {
  shape_ = shape;
  fill_ = fill;
  letter_ = letter;
  update();
}

void SimonBox::showPicture(int picture) {
  picture_ = picture;
  // The name is looked up by picture - 1, so `picture` must be 1..9.
  setAccessibleDescription(
      QCoreApplication::translate("games::frmSimon", kPictureNames[picture - 1]));
  update();
}

void SimonBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  // A thin sunken edge; the drawing area lies inside it.
  p.setPen(Qt::darkGray);
  // Dark lines on the top and left and light lines on the bottom and right make the edge look
  // sunken.
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(Qt::lightGray);
  p.drawLine(width() - 1, 1, width() - 1, height() - 1);
  p.drawLine(1, height() - 1, width() - 1, height() - 1);
  // The drawing area is 2 pixels smaller each way and its origin moves in by one pixel, so shapes
  // and pictures stay inside the edge.
  const int w = width() - 2;
  const int h = height() - 2;
  p.translate(1, 1);
  p.setRenderHint(QPainter::Antialiasing);
  if (shape_ != 0) {
    // A 2-pixel black outline with mitred joins, so the polygons keep sharp corners.
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill_);
    drawShape(p, shape_, w, h);
    // In the middle of the shape: a triangle's lies two thirds of the way down.
    if (!letter_.isNull()) {
      // For the triangle (shape 7) the letter sits at 0.65 of the height, where the shape is wide
      // enough to hold it.
      const QPointF centre(w / 2.0, (shape_ == 7 ? 0.65 : 0.5) * h);
      // The letter is sized at a fifth of the shorter side.
      ui::drawColourLetter(p, letter_, fill_, centre, 0.2 * std::min(w, h));
    }
  }
  if (picture_ != 0) {
    const QString resource =
        QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(kPictures[picture_ - 1]));
    // A picture whose resource does not exist is left undrawn; no error is raised.
    if (QFile::exists(resource))
      p.drawPixmap(0, 0, ui::svgPixmap(resource, {w, h}, devicePixelRatioF()));
  }
}

void SimonBox::mouseReleaseEvent(QMouseEvent* event) {
  // Like a button, the click counts only when the left button is released inside the box.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked(k_);
  }
}

}  // namespace games
