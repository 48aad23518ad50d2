// SPDX-License-Identifier: GPL-3.0-or-later
#include "metafile_writer.h"

#include <QPaintEngineState>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextItem>
#include <algorithm>
#include <cmath>

namespace {

// Record numbers of the metafile format.
constexpr std::uint16_t kSetWindowOrg = 0x020B;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kSetPolyFillMode = 0x0106;
constexpr std::uint16_t kCreateBrush = 0x02FC;
constexpr std::uint16_t kCreatePen = 0x02FA;
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kDeleteObject = 0x01F0;
constexpr std::uint16_t kPolyPolygon = 0x0538;
constexpr std::uint16_t kRectangle = 0x041B;
constexpr std::uint16_t kEllipse = 0x0418;

// Rounds to the nearest unit after clamping to ±32000 and keeps the 16-bit two's complement form,
// so -1.6 becomes -2, written 0xFFFE, and 40000 becomes 32000.
std::uint16_t word(double v) {
  return std::uint16_t(std::int16_t(std::lround(std::clamp(v, -32000.0, 32000.0))));
}

// A gradient with stops gives its first stop's colour; a gradient without stops, or no gradient,
// gives the brush's own colour.
QColor solid(const QBrush& brush) {
  if (brush.gradient() != nullptr && !brush.gradient()->stops().isEmpty())
    return brush.gradient()->stops().first().second;
  return brush.color();
}

class MetafileEngine : public QPaintEngine {
 public:
  explicit MetafileEngine(MetafileDevice& device)
      : QPaintEngine(QPaintEngine::AllFeatures), device_(device) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  // Only the pen, the brush and the transform are kept; other painter state does not reach the
  // output.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyPen) pen_ = state.pen();
    if (state.state() & DirtyBrush) brush_ = state.brush();
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }

  // The fill comes first and the stroke is then filled over it as a winding outline polygon, so
  // the file never needs a real pen.
  void drawPath(const QPainterPath& path) override {
    if (brush_.style() != Qt::NoBrush) fill(path, solid(brush_));
    if (pen_.style() != Qt::NoPen && pen_.widthF() > 0) {
      QPainterPathStroker stroker(pen_);
      QPainterPath outline = stroker.createStroke(path);
      outline.setFillRule(Qt::WindingFill);
      fill(outline, solid(pen_.brush()));
    }
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    if (mode != PolylineMode) path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    const QBrush kept = brush_;
    // A polyline has no inside, so the brush is cleared to get only the stroke, then restored for
    // later calls.
    if (mode == PolylineMode) brush_ = Qt::NoBrush;
    drawPath(path);
    brush_ = kept;
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      // The single rectangle record is used only when mapRect keeps the shape exact (scale and
      // move) and nothing is stroked; otherwise the rectangle goes through drawPath as polygons.
      if (plain() && pen_.style() == Qt::NoPen && brush_.style() != Qt::NoBrush) {
        device_.fillRect(transform_.mapRect(rects[i]), solid(brush_));
      } else {
        QPainterPath path;
        path.addRect(rects[i]);
        drawPath(path);
      }
    }
  }
  void drawEllipse(const QRectF& rect) override {
    if (plain() && pen_.style() == Qt::NoPen && brush_.style() != Qt::NoBrush) {
      device_.fillEllipse(transform_.mapRect(rect), solid(brush_));
    } else {
      QPainterPath path;
      path.addEllipse(rect);
      drawPath(path);
    }
  }
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    QPainterPath path;
    // Glyphs become outline polygons filled with the pen's brush, with no pen so they are not
    // stroked; both are put back afterwards.
    path.addText(at, item.font(), item.text());
    const QBrush kept = brush_;
    const QPen keptPen = pen_;
    brush_ = pen_.brush();
    pen_ = Qt::NoPen;
    drawPath(path);
    brush_ = kept;
    pen_ = keptPen;
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

 private:
  // Only scaling and moving: a rectangle stays a rectangle and an ellipse an ellipse.
  bool plain() const { return transform_.type() <= QTransform::TxScale; }
  void fill(const QPainterPath& path, QColor color) {
    if (color.alpha() == 0) return;
    // The path is mapped to drawing units before flattening, and its fill rule picks the polygon
    // fill mode.
    const QList<QPolygonF> polygons = transform_.map(path).toSubpathPolygons();
    device_.fillPolygons(std::vector<QPolygonF>(polygons.begin(), polygons.end()), color,
                         path.fillRule() == Qt::WindingFill);
  }

  MetafileDevice& device_;
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

}  // namespace

MetafileDevice::MetafileDevice(int width, int height, int unitsPerInch)
    : width_(width), height_(height), unitsPerInch_(unitsPerInch) {
  engine_ = std::make_unique<MetafileEngine>(*this);
  // A record's parameters come in reverse order, so the extent is written height first.
  record(kSetWindowOrg, {0, 0});
  record(kSetWindowExt, {word(height), word(width)});
  // Created before any brush, the pen takes object slot 0 and stays selected, and each brush then
  // takes slot 1.
  record(kCreatePen, {5, 0, 0, 0, 0});  // a null pen in slot 0: outlines are filled shapes
  record(kSelectObject, {0});
}

MetafileDevice::~MetafileDevice() = default;

QPaintEngine* MetafileDevice::paintEngine() const {
  return engine_.get();
}

int MetafileDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return width_;
    case PdmHeight:
      return height_;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      // Reports 96 dpi whatever `unitsPerInch_` is; that value goes only into the file header.
      return 96;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return 0x7FFFFFFF;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(devicePixelRatioFScale());
    default:
      return 0;
  }
}

void MetafileDevice::record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
  // Size in 16-bit words, counting the two size words and the function word: a select with one
  // parameter is 4 words. The largest size seen goes into the header.
  const auto size = std::uint32_t(3 + params.size());
  maxRecord_ = std::max(maxRecord_, size);
  records_.insert(records_.end(), {std::uint16_t(size & 0xFFFF), std::uint16_t(size >> 16)});
  records_.push_back(function);
  records_.insert(records_.end(), params.begin(), params.end());
}

// One solid brush at a time, in slot 1.
void MetafileDevice::selectColor(QColor color) {
  // Compares rgb() only, so a change in alpha alone makes no new brush. On the first call `brush_`
  // is invalid, so there is nothing to delete.
  if (brush_.isValid() && brush_.rgb() == color.rgb()) return;
  if (brush_.isValid()) record(kDeleteObject, {1});
  // Red sits in the low byte: red 255 with green 128 gives 0x0080FF, written as the words 0x80FF
  // and 0x0000.
  const std::uint32_t ref = std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 |
                            std::uint32_t(color.blue()) << 16;
  record(kCreateBrush, {0, std::uint16_t(ref & 0xFFFF), std::uint16_t(ref >> 16), 0});
  record(kSelectObject, {1});
  brush_ = color;
}

void MetafileDevice::selectFillMode(bool winding) {
  // 2 is the winding mode and 1 the alternate one; `fillMode_` starts at 0, so the first call
  // always writes a record.
  const int mode = winding ? 2 : 1;
  if (mode == fillMode_) return;
  record(kSetPolyFillMode, {std::uint16_t(mode)});
  fillMode_ = mode;
}

void MetafileDevice::fillPolygons(const std::vector<QPolygonF>& polygons, QColor color,
                                  bool winding) {
  std::vector<std::uint16_t> counts;
  std::vector<std::uint16_t> points;
  for (const QPolygonF& polygon : polygons) {
    // Subpaths of fewer than three points enclose nothing and are left out. If none remain, no
    // brush or fill-mode record is written either.
    if (polygon.size() < 3) continue;
    counts.push_back(std::uint16_t(polygon.size()));
    for (const QPointF& p : polygon) {
      points.push_back(word(p.x()));
      points.push_back(word(p.y()));
    }
  }
  if (counts.empty()) return;
  selectColor(color);
  selectFillMode(winding);
  // The parameters are the polygon count, then each polygon's point count, then every point as x
  // and y words.
  std::vector<std::uint16_t> params{std::uint16_t(counts.size())};
  params.insert(params.end(), counts.begin(), counts.end());
  params.insert(params.end(), points.begin(), points.end());
  record(kPolyPolygon, params);
}

void MetafileDevice::fillRect(const QRectF& rect, QColor color) {
  if (color.alpha() == 0) return;
  selectColor(color);
  record(kRectangle,
         {word(rect.bottom()), word(rect.right()), word(rect.top()), word(rect.left())});
}

void MetafileDevice::fillEllipse(const QRectF& rect, QColor color) {
  if (color.alpha() == 0) return;
  selectColor(color);
  record(kEllipse, {word(rect.bottom()), word(rect.right()), word(rect.top()), word(rect.left())});
}

QByteArray MetafileDevice::bytes() const {
  // Placeable header: a key, a handle, the bounding box 0,0 to width,height, units per inch and a
  // reserved word, closed by the XOR of those ten words.
  std::vector<std::uint16_t> words{
      0xCDD7, 0x9AC6, 0, 0, 0, word(width_), word(height_), std::uint16_t(unitsPerInch_), 0, 0};
  std::uint16_t sum = 0;
  for (std::uint16_t w : words) sum ^= w;
  words.push_back(sum);
  std::vector<std::uint16_t> body = records_;
  body.insert(body.end(), {3, 0, 0});  // the end record
  // The size counts the 9-word standard header and the body, but not the 11-word placeable header:
  // a body of 20 words gives 29.
  const auto size = std::uint32_t(9 + body.size());
  words.insert(words.end(),
               {1, 9, 0x0300, std::uint16_t(size & 0xFFFF), std::uint16_t(size >> 16), 2,
                std::uint16_t(maxRecord_ & 0xFFFF), std::uint16_t(maxRecord_ >> 16), 0});
  words.insert(words.end(), body.begin(), body.end());
  QByteArray out;
  out.reserve(qsizetype(words.size() * 2));
  // Each word is written low byte first.
  for (std::uint16_t w : words) out.append(char(w & 0xFF)).append(char(w >> 8));
  return out;
}
