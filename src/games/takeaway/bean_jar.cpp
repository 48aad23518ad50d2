// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/bean_jar.h"

#include <QCoreApplication>
#include <QLine>
#include <QPainter>
#include <array>

#include "app/helpers.h"
#include "games/takeaway/take_away_window.h"
#include "ui/palette.h"
#include "ui/platform.h"
#include "ui/twips.h"

namespace games {

namespace {

// The jar's lines in twips: left wall, right wall, bottom, the two shoulders, the two sides
// of the neck.
constexpr std::array<std::array<int, 4>, 7> kLinesTw{{{120, 1320, 120, 4680},
                                                      {3120, 1320, 3120, 4680},
                                                      {120, 4680, 3120, 4680},
                                                      {120, 1320, 1200, 480},
                                                      {3120, 1320, 2040, 480},
                                                      {1200, 480, 1200, 0},
                                                      {2040, 480, 2040, 0}}};
constexpr int kJarWidthTw = 3240;  // the jar's part of the window, right wall included
constexpr int kLineWidth = 3;
constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr double kStepSeconds = 0.1;

QLine linePx(int i) {
  const auto& l = kLinesTw[static_cast<std::size_t>(i)];
  return {ui::px(l[0]), ui::px(l[1]), ui::px(l[2]), ui::px(l[3])};
}

}  // namespace

BeanJar::BeanJar(QWidget* parent, const JellyBeans& game, const QColor& background)
    : QWidget(parent), game_(game), background_(background) {
  setObjectName("picJar");
  // The jar reads in the words of the window it stands in.
  setAccessibleName(QCoreApplication::translate("games::frmBeans", "Jar"));
  setGeometry(0, 0, ui::px(kJarWidthTw), parent->height());
  const QLine left = linePx(0), right = linePx(1), bottom = linePx(2);
  CellWidth = (right.x1() - left.x1()) / kColumns;
  CellHeight = (bottom.y1() - left.y1()) / kRows;
  origin_ = {left.x1(), bottom.y1()};
  refresh();
}

std::vector<QRect> BeanJar::flightPath(int slot) const {
  const int r = JellyBeans::slotRow(slot), c = JellyBeans::slotColumn(slot);
  QRect block(origin_.x() + c * CellWidth + 3, origin_.y() - (r + 1) * CellHeight + 3,
              CellWidth - 4, CellHeight - 4);
  const QPoint up(0, -CellHeight), right(CellWidth, 0);
  // Straight up to the top row, two steps to the middle column under the neck, then out.
  std::vector<QPoint> steps(static_cast<std::size_t>(kRows - 1 - r), up);
  static constexpr std::array<std::array<int, 2>, 5> kToTheNeck{
      {{1, 1}, {1, 0}, {0, 0}, {-1, 0}, {-1, -1}}};
  for (int sideways : kToTheNeck[static_cast<std::size_t>(c)])
    steps.push_back(up + sideways * right);
  steps.push_back(up);
  steps.push_back(up);

  std::vector<QRect> path{block};
  for (const QPoint& step : steps) {
    block.translate(step);
    path.push_back(block);
  }
  return path;
}

void BeanJar::beginFlights(int beans) {
  const qreal ratio = devicePixelRatioF();
  surface_ = QImage(size() * ratio, QImage::Format_RGB32);
  surface_.setDevicePixelRatio(ratio);
  QPainter painter(&surface_);
  drawJar(painter, beans);
}

void BeanJar::FlyBean(int slot, const QByteArray& sound) {
  const std::vector<QRect> path = flightPath(slot);
  app::PlayWave(sound, 1);
  const QRect corner(QPoint(0, 0), path.front().size());
  for (std::size_t i = 1; i < path.size(); ++i) {
    const QRect& present = path[i - 1];
    copyBlock(present, path[i].topLeft());
    // The window's top-left corner shows only the background: copied over the old place, it
    // wipes it.
    copyBlock(corner, present.topLeft());
    repaint(present.united(path[i]));
    app::Wait(kStepSeconds);
  }
  ui::platform().stopSound();
}

void BeanJar::endFlights() {
  surface_ = QImage();
  refresh();
}

void BeanJar::refresh() {
  const int beans = game_.BeansLeft;
  setAccessibleDescription(
      beans == 0 ? QCoreApplication::translate("games::frmBeans", "The jar is empty")
      : beans == 1
          ? QCoreApplication::translate("games::frmBeans", "1 bean in the jar")
          : QCoreApplication::translate("games::frmBeans", "%1 beans in the jar").arg(beans));
  update();
}

void BeanJar::copyBlock(const QRect& from, const QPoint& to) {
  const qreal ratio = surface_.devicePixelRatio();
  const QRect source(qRound(from.x() * ratio), qRound(from.y() * ratio),
                     qRound(from.width() * ratio), qRound(from.height() * ratio));
  QImage block = surface_.copy(source);
  block.setDevicePixelRatio(ratio);
  QPainter painter(&surface_);
  painter.drawImage(to, block);
}

void BeanJar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!surface_.isNull()) {
    painter.drawImage(0, 0, surface_);
    return;
  }
  drawJar(painter, game_.BeansLeft);
}

void BeanJar::drawJar(QPainter& painter, int beans) const {
  painter.fillRect(rect(), background_);
  // The walls are solid on whole pixels: a soft edge would reach into the cells next to them
  // and travel out with the beans that leave those cells.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ui::vbColor(0x0000FFFF), kLineWidth, Qt::SolidLine, Qt::SquareCap));
  for (int i = 0; i < int(kLinesTw.size()); ++i) painter.drawLine(linePx(i));
  painter.setRenderHint(QPainter::Antialiasing);
  for (int slot = 1; slot <= beans; ++slot) DrawBean(painter, slot);
}

void BeanJar::DrawBean(QPainter& painter, int slot) const {
  const int r = JellyBeans::slotRow(slot), c = JellyBeans::slotColumn(slot);
  const QPointF centre(origin_.x() + (c + 0.5) * CellWidth, origin_.y() - (r + 0.5) * CellHeight);
  // Each circle's 1-pixel outline lies within its radius, so the whole bean stays inside the
  // block that carries it out of the jar.
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::black);
  const double outer = 0.4 * CellHeight - 0.5, inner = 0.35 * CellHeight - 0.5;
  painter.drawEllipse(centre, outer, outer);
  painter.setBrush(countingColour(game_.BeanColor[static_cast<std::size_t>(slot)]));
  painter.drawEllipse(centre, inner, inner);
}

}  // namespace games
