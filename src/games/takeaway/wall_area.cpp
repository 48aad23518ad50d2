// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/wall_area.h"

#include <QCoreApplication>
#include <QPainter>

#include "games/takeaway/take_away_window.h"
#include "ui/controls/svg_picture.h"
#include "ui/twips.h"

namespace games {

namespace {

// Cells and grid in twips.
constexpr int kCellWidthTw = 840;
constexpr int kCellHeightTw = 600;
constexpr int kBorderTw = 40;  // the black edge round each block
// The pictures are larger than the wall area, which shows their top-left part.
constexpr QSize kPictureSize(614, 480);

QRectF rectFromTw(double left, double top, double width, double height) {
  const double t = ui::kTwipsPerPixel;
  return {left / t, top / t, width / t, height / t};
}

}  // namespace

WallArea::WallArea(QWidget* parent, const BuildAWall& game) : QWidget(parent), game_(game) {
  setObjectName("picBox");
  // The wall reads in the words of the window it stands in.
  setAccessibleName(QCoreApplication::translate("games::frmWall", "Wall"));
  setGeometry(ui::rectTw(120, 120, 6735, 3015));
  // New Game gives the wall area the keys; the window handles them.
  setFocusPolicy(Qt::ClickFocus);
  refresh();
}

void WallArea::setPicture(int index) {
  picture_ = index;
  update();
}

void WallArea::hold(const std::vector<int>& cells) {
  held_.insert(cells.begin(), cells.end());
}

void WallArea::DrawBlock(int k) {
  held_.erase(k);
  refresh();
  repaint();
}

void WallArea::refresh() {
  int built = 0;
  for (int k = 1; k <= BuildAWall::kCells; ++k)
    built += game_.hasBlock(BuildAWall::cellAt(k)) && !held_.contains(k);
  setAccessibleDescription(QCoreApplication::translate("games::frmWall", "%1 of %2 blocks built")
                               .arg(built)
                               .arg(BuildAWall::kCells));
  update();
}

void WallArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0,
                     ui::svgPixmap(QStringLiteral(":/pictures/wall%1.svg").arg(picture_ + 1),
                                   kPictureSize, devicePixelRatioF()));

  const QColor inner = countingColour(game_.BlockColor);
  for (int k = 1; k <= BuildAWall::kCells; ++k) {
    const BuildAWall::Cell cell = BuildAWall::cellAt(k);
    if (!game_.hasBlock(cell) || held_.contains(k)) continue;
    const int x0 = (cell.column - 1) * kCellWidthTw, y0 = (cell.row - 1) * kCellHeightTw;
    painter.fillRect(rectFromTw(x0, y0, kCellWidthTw, kCellHeightTw), Qt::black);
    painter.fillRect(rectFromTw(x0 + kBorderTw, y0 + kBorderTw, kCellWidthTw - 2 * kBorderTw,
                                kCellHeightTw - 2 * kBorderTw),
                     inner);
  }

  // The grid lies over the blocks, as lines over a drawing do.
  painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
  const int right = ui::px(BuildAWall::kColumns * kCellWidthTw);
  const int bottom = ui::px(BuildAWall::kRows * kCellHeightTw);
  for (int i = 0; i <= BuildAWall::kColumns; ++i) {
    const int x = ui::px(i * kCellWidthTw);
    painter.drawLine(x, 0, x, bottom);
  }
  for (int j = 0; j <= BuildAWall::kRows; ++j) {
    const int y = ui::px(j * kCellHeightTw);
    painter.drawLine(0, y, right, y);
  }
}

}  // namespace games
