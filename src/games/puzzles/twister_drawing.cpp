// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/twister_drawing.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPainter>
#include <QPolygon>
#include <array>
#include <cmath>

#include "ui/colour_letter.h"
#include "ui/palette.h"

namespace games {

namespace {

// kOutline is the pen around every piece and disc; kDisc fills the pivot discs.
const QColor kOutline = ui::vbColor(0x00FFFF00);
const QColor kDisc = ui::vbColor(0x00C0C0C0);

// The colours are read out in the Twister Puzzle's window, and in its words.
struct ColourEntry {
  unsigned bgr;
  const char* name;
};
// A colour number n reads entry n - 1. The names are marked for translation under frmTwist so that
// TwistColourName finds them in that window's words.
constexpr std::array<ColourEntry, 8> kColours{{
    {0x00FF0000, QT_TRANSLATE_NOOP("games::frmTwist", "light blue")},
    {0x000000FF, QT_TRANSLATE_NOOP("games::frmTwist", "light red")},
    {0x0000FFFF, QT_TRANSLATE_NOOP("games::frmTwist", "yellow")},
    {0x0000FF00, QT_TRANSLATE_NOOP("games::frmTwist", "light green")},
    {0x00FFFFFF, QT_TRANSLATE_NOOP("games::frmTwist", "white")},
    {0x00FF00FF, QT_TRANSLATE_NOOP("games::frmTwist", "light magenta")},
    {0x00C0C0C0, QT_TRANSLATE_NOOP("games::frmTwist", "light grey")},
    {0x00FFFF00, QT_TRANSLATE_NOOP("games::frmTwist", "light cyan")},
}};

// Any number outside 1..8, 0 included, has no entry; callers then fall back to black.
const ColourEntry* entry(int number) {
  return number >= 1 && number <= 8 ? &kColours[std::size_t(number - 1)] : nullptr;
}

void outlined(QPainter& painter, const QColor& fill) {
  painter.setPen(QPen(kOutline, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(fill);
}

// The corners of a cell's square: top left, top right, bottom right, bottom left.
std::array<QPoint, 4> corners(const TwistGeometry& g, int row, int column) {
  // Rows and columns count from 1, so cell (1, 1) has its top-left corner at (x0, y0). For
  // example, with s = 60 and x0 = 10, column 3 starts at x = 130.
  const int x = g.x0 + (column - 1) * g.s, y = g.y0 + (row - 1) * g.s;
  return {QPoint(x, y), QPoint(x + g.s, y), QPoint(x + g.s, y + g.s), QPoint(x, y + g.s)};
}

// A piece, with its letter upright on it when letters are shown, or turned as far as it is.
void square(QPainter& painter, const std::array<QPoint, 4>& at, int colour, bool letter,
            int degrees = 0) {
  outlined(painter, TwistColour(colour));
  painter.drawPolygon(at.data(), 4);
  if (!letter) return;
  // The centre is the midpoint of the diagonal and the side is measured along the first edge. Both
  // therefore hold for a square turned during a twist, and the letter scales with it at 0.35 of
  // the side.
  const QPointF centre = QPointF(at[0] + at[2]) / 2;
  const double side = QLineF(at[0], at[1]).length();
  ui::drawColourLetter(painter, ui::colourLetter(TwistColour(colour)), TwistColour(colour), centre,
                       0.35 * side, degrees);
}

void disc(QPainter& painter, QPoint centre, int s) {
  outlined(painter, kDisc);
  const double r = 0.1 * s;
  painter.drawEllipse(QPointF(centre), r, r);
}

bool inBlock(const std::array<TwistCell, 4>& block, int row, int column) {
  for (const TwistCell& cell : block)
    if (cell.row == row && cell.column == column) return true;
  return false;
}

}  // namespace

QColor TwistColour(int number) {
  const ColourEntry* e = entry(number);
  return e ? ui::vbColor(e->bgr) : QColor(Qt::black);
}

QString TwistColourName(int number) {
  const ColourEntry* e = entry(number);
  return e ? QCoreApplication::translate("games::frmTwist", e->name)
           : QCoreApplication::translate("games::frmTwist", "black");
}

void DrawTwistBoard(QPainter& painter, const TwisterPuzzle& puzzle, const TwistGeometry& g,
                    const TwistScene& scene) {
  const PuzzleGrid& grid = puzzle.Grid();
  const bool turning = scene.turning.direction != 0;
  // When nothing turns, this block is built for pivot 0 but is not used.
  const auto block = TwistBlock(grid, turning ? scene.turning.pivot : 0);
  // Pieces of the turning block are left out here and drawn rotated below, so they never appear
  // twice.
  painter.fillRect(painter.window(), Qt::black);
  for (int r = 1; r <= grid.rows; ++r)
    for (int c = 1; c <= grid.columns; ++c)
      if (!turning || !inBlock(block, r, c))
        square(painter, corners(g, r, c), puzzle.At(r, c), scene.letters);
  if (!scene.marks) return;

  // Pivot (a, b) is the corner shared by cells (a, b), (a, b+1), (a+1, b) and (a+1, b+1), which is
  // the bottom-right corner of cell (a, b).
  const auto pivotAt = [&g](int a, int b) { return QPoint(g.x0 + b * g.s, g.y0 + a * g.s); };
  if (!turning) {
    // One disc sits at each inner corner, (rows - 1) × (columns - 1) in all; a 3 by 4 grid shows
    // 6.
    for (int a = 1; a < grid.rows; ++a)
      for (int b = 1; b < grid.columns; ++b) disc(painter, pivotAt(a, b), g.s);
    return;
  }
  // Each corner but the pivot's turns about the pivot, up on the screen being counter-clockwise.
  const QPoint pivot = pivotAt(block[0].row, block[0].column);
  // Screen y grows downward, hence the minus on sinT·dx. At 90°, a corner at dx = s, dy = 0 moves
  // to the pivot's x and s above it: right turns to up.
  const double theta = scene.angle * 3.14159 / 180;
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  for (const TwistCell& cell : block) {
    std::array<QPoint, 4> at = corners(g, cell.row, cell.column);
    for (QPoint& p : at) {
      const double dx = p.x() - pivot.x(), dy = p.y() - pivot.y();
      p = QPoint(int(std::nearbyint(pivot.x() + cosT * dx + sinT * dy)),
                 int(std::nearbyint(pivot.y() - sinT * dx + cosT * dy)));
    }
    square(painter, at, puzzle.At(cell.row, cell.column), scene.letters, scene.angle);
  }
  // The disc is drawn last so that it sits over the turned pieces.
  disc(painter, pivot, g.s);
}

void DrawTwistFinished(QPainter& painter, const TwisterPuzzle& puzzle, const TwistGeometry& g,
                       bool letters) {
  // The finished picture draws the target colours with no turn and no marks.
  painter.fillRect(painter.window(), Qt::black);
  for (int r = 1; r <= puzzle.Grid().rows; ++r)
    for (int c = 1; c <= puzzle.Grid().columns; ++c)
      square(painter, corners(g, r, c), puzzle.TargetAt(r, c), letters);
}

}  // namespace games
