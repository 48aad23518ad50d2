// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/metafile.h"

#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// libwmf reads the records and keeps the drawing state; this file is the device it plays
// them on: every shape call becomes a QPainter call. Nothing else in the program sees libwmf.
namespace ui {

namespace {

// A picture bigger than this, or with more records, is no picture of ours.
constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;
constexpr long kMaxRecords = 200000;
constexpr double kMaxExtent = 1e6;

// The work of drawing is bounded as well, so that any picture is drawn, or found unreadable,
// in a small part of a second. The painter fills a shape row by row, and its cost in a row
// grows about as the square of the number of edges that cross it: a polygon whose thousand
// corners zig-zag across the picture costs more than ten thousand shapes side by side. Each
// shape is charged that way, in the pixels of the picture, before it is drawn.
constexpr int kMaxShapePoints = 16384;
constexpr long kMaxShapes = 50000;
// The pictures that come with the program cost a twentieth of this at the size of the board.
constexpr double kMaxWork = 5e5;

struct Device {
  QPainter* painter = nullptr;
  long records = 0;
  // Where a unit of the picture falls on its rows.
  double top = 0, rowsPerUnit = 1, pixelsPerUnit = 1;
  int rows = 0;
  long shapes = 0;
  double work = 0;
  bool overBudget = false;
  std::vector<int> crossings;  // per row, the change in edges crossing it
};

Device& device(wmfAPI* api) {
  return *static_cast<Device*>(api->device_data);
}

// Charges the painter's passes over a shape before it is drawn; false, and the whole picture
// is refused, once the picture has cost more than a picture may.
class Charge {
 public:
  explicit Charge(Device& dev) : dev_(dev) { dev_.crossings.assign(std::size_t(dev_.rows) + 1, 0); }

  // `count` edges crossing every row from `y0` to `y1`, in the picture's units, widened by
  // `margin` pixels each way.
  void span(double y0, double y1, int count, double margin = 0) {
    if (y1 < y0) std::swap(y0, y1);
    double a = (y0 - dev_.top) * dev_.rowsPerUnit - margin;
    double b = (y1 - dev_.top) * dev_.rowsPerUnit + margin;
    if (!std::isfinite(a) || !std::isfinite(b)) {
      a = 0;
      b = dev_.rows;
    }
    const int first = int(std::clamp(std::floor(a), 0.0, double(dev_.rows)));
    const int last = int(std::clamp(std::ceil(b) + 1, 0.0, double(dev_.rows)));
    if (first >= last) return;
    dev_.crossings[std::size_t(first)] += count;
    dev_.crossings[std::size_t(last)] -= count;
  }
  // The edges of an outline through `points`, closed or not; a pen of `penWidth` units
  // strokes it as an outline of its own, rounded at every corner.
  void outline(const wmfD_Coord* points, int count, bool closed, bool fill, double penWidth) {
    const double margin = penWidth * dev_.pixelsPerUnit / 2;
    for (int i = 0; i + 1 < count + (closed ? 1 : 0); ++i) {
      const double y0 = points[i].y, y1 = points[(i + 1) % count].y;
      if (fill) span(y0, y1, 1);
      if (penWidth >= 0) span(y0, y1, 2, margin);
    }
    if (penWidth >= 0 && margin > 1) {
      for (int i = 0; i < count; ++i) span(points[i].y, points[i].y, 2, margin);
    }
    points_ += count;
  }
  // A box's outline: an ellipse, an arc, a rectangle.
  void box(double y0, double y1, bool fill, double penWidth) {
    if (fill) span(y0, y1, 2);
    if (penWidth >= 0) span(y0, y1, 4, penWidth * dev_.pixelsPerUnit / 2);
    points_ += 4;
  }

  bool admit() {
    if (dev_.overBudget) return false;
    double work = double(points_);
    long running = 0;
    for (int row = 0; row < dev_.rows; ++row) {
      running += dev_.crossings[std::size_t(row)];
      work += double(running) * double(running) + double(running);
    }
    dev_.work += work;
    if (points_ > kMaxShapePoints || ++dev_.shapes > kMaxShapes || dev_.work > kMaxWork)
      dev_.overBudget = true;
    return !dev_.overBudget;
  }

 private:
  Device& dev_;
  long points_ = 0;
};

// The width of the device context's pen in the picture's units, or -1 for no pen.
double penWidthOf(wmfDC* dc) {
  const wmfPen* pen = dc->pen;
  if (pen == nullptr || (pen->lopnStyle & PS_STYLE_MASK) == PS_NULL) return -1;
  return std::max(0.0, (pen->width + pen->height) / 2);
}

QColor colorOf(const wmfRGB& rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

QPointF pointOf(const wmfD_Coord& c) {
  return {c.x, c.y};
}

// The pen and brush of the device context; either may be none.
void applyDc(QPainter& p, wmfDC* dc, bool fill) {
  const wmfPen* pen = dc->pen;
  if (pen == nullptr || (pen->lopnStyle & PS_STYLE_MASK) == PS_NULL) {
    p.setPen(Qt::NoPen);
  } else {
    QPen qpen(colorOf(pen->lopnColor));
    qpen.setWidthF(std::max(0.0, (pen->width + pen->height) / 2));
    switch (pen->lopnStyle & PS_STYLE_MASK) {
      case PS_DASH:
        qpen.setStyle(Qt::DashLine);
        break;
      case PS_DOT:
      case PS_ALTERNATE:
        qpen.setStyle(Qt::DotLine);
        break;
      case PS_DASHDOT:
        qpen.setStyle(Qt::DashDotLine);
        break;
      case PS_DASHDOTDOT:
        qpen.setStyle(Qt::DashDotDotLine);
        break;
      default:
        break;
    }
    qpen.setJoinStyle(Qt::RoundJoin);
    qpen.setCapStyle(Qt::RoundCap);
    p.setPen(qpen);
  }
  const wmfBrush* brush = dc->brush;
  if (!fill || brush == nullptr || brush->lbStyle == BS_NULL) {
    p.setBrush(Qt::NoBrush);
  } else if (brush->lbStyle == BS_HATCHED) {
    static constexpr Qt::BrushStyle kHatch[] = {Qt::HorPattern,   Qt::VerPattern,
                                                Qt::FDiagPattern, Qt::BDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
    p.setBrush(QBrush(colorOf(brush->lbColor),
                      brush->lbHatch < 6 ? kHatch[brush->lbHatch] : Qt::SolidPattern));
  } else {
    p.setBrush(colorOf(brush->lbColor));
  }
}

QRectF rectOf(const wmfD_Coord& tl, const wmfD_Coord& br) {
  return QRectF(pointOf(tl), pointOf(br)).normalized();
}

void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc) {
  Charge charge(device(api));
  charge.box(arc->TL.y, arc->BR.y, true, penWidthOf(arc->dc));
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  applyDc(p, arc->dc, true);
  p.drawEllipse(rectOf(arc->TL, arc->BR));
}

// Arcs run counter-clockwise from the start point's angle to the end point's.
enum class ArcKind { Arc, Pie, Chord };
void drawArcOf(wmfAPI* api, wmfDrawArc_t* arc, ArcKind kind) {
  Charge charge(device(api));
  charge.box(arc->TL.y, arc->BR.y, kind != ArcKind::Arc, penWidthOf(arc->dc));
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  const QRectF box = rectOf(arc->TL, arc->BR);
  if (box.width() <= 0 || box.height() <= 0) return;
  const QPointF c = box.center();
  auto angle = [&](const wmfD_Coord& pt) {
    return std::atan2(-(pt.y - c.y()) / box.height(), (pt.x - c.x()) / box.width()) * 180 / M_PI;
  };
  const double start = angle(arc->start);
  double sweep = angle(arc->end) - start;
  if (sweep <= 0) sweep += 360;
  QPainterPath path;
  if (kind == ArcKind::Pie) {
    path.moveTo(c);
  } else {
    path.arcMoveTo(box, start);
  }
  path.arcTo(box, start, sweep);
  if (kind != ArcKind::Arc) path.closeSubpath();
  applyDc(p, arc->dc, kind != ArcKind::Arc);
  p.drawPath(path);
}

void drawPie(wmfAPI* api, wmfDrawArc_t* arc) {
  drawArcOf(api, arc, ArcKind::Pie);
}
void drawChord(wmfAPI* api, wmfDrawArc_t* arc) {
  drawArcOf(api, arc, ArcKind::Chord);
}
void drawArc(wmfAPI* api, wmfDrawArc_t* arc) {
  drawArcOf(api, arc, ArcKind::Arc);
}

void drawLine(wmfAPI* api, wmfDrawLine_t* line) {
  Charge charge(device(api));
  const wmfD_Coord ends[] = {line->from, line->to};
  charge.outline(ends, 2, false, false, penWidthOf(line->dc));
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  applyDc(p, line->dc, false);
  p.drawLine(pointOf(line->from), pointOf(line->to));
}

QPolygonF polygonOf(const wmfD_Coord* pts, int count) {
  QPolygonF polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon << pointOf(pts[i]);
  return polygon;
}

Qt::FillRule fillRuleOf(wmfDC* dc) {
  return dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

void polyLine(wmfAPI* api, wmfPolyLine_t* line) {
  Charge charge(device(api));
  charge.outline(line->pt, line->count, false, false, penWidthOf(line->dc));
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  applyDc(p, line->dc, false);
  p.drawPolyline(polygonOf(line->pt, line->count));
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* line) {
  Charge charge(device(api));
  charge.outline(line->pt, line->count, true, true, penWidthOf(line->dc));
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  applyDc(p, line->dc, true);
  p.drawPolygon(polygonOf(line->pt, line->count), fillRuleOf(line->dc));
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* poly) {
  // All the polygons are filled and stroked as one shape.
  Charge charge(device(api));
  for (int i = 0; i < poly->npoly; ++i) {
    if (poly->pt[i] == nullptr || poly->count[i] < 2) continue;
    charge.outline(poly->pt[i], poly->count[i], true, true, penWidthOf(poly->dc));
  }
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  QPainterPath path;
  path.setFillRule(fillRuleOf(poly->dc));
  for (int i = 0; i < poly->npoly; ++i) {
    if (poly->pt[i] == nullptr || poly->count[i] < 2) continue;
    path.addPolygon(polygonOf(poly->pt[i], poly->count[i]));
    path.closeSubpath();
  }
  applyDc(p, poly->dc, true);
  p.drawPath(path);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* rect) {
  Charge charge(device(api));
  charge.box(rect->TL.y, rect->BR.y, true, penWidthOf(rect->dc));
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  applyDc(p, rect->dc, true);
  const QRectF box = rectOf(rect->TL, rect->BR);
  if (rect->width > 0 && rect->height > 0) {
    p.drawRoundedRect(box, rect->width / 2, rect->height / 2);
  } else {
    p.drawRect(box);
  }
}

void drawPixel(wmfAPI* api, wmfDrawPixel_t* pixel) {
  Charge charge(device(api));
  charge.box(pixel->pt.y, pixel->pt.y + pixel->pixel_height, true, -1);
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  p.fillRect(QRectF(pointOf(pixel->pt), QSizeF(pixel->pixel_width, pixel->pixel_height)),
             colorOf(pixel->color));
}

QFont fontOf(const wmfFont* font, double height) {
  QFont qfont(font != nullptr && font->lfFaceName != nullptr ? QString::fromLatin1(font->lfFaceName)
                                                             : QStringLiteral("Liberation Sans"));
  qfont.setPixelSize(std::max(1, int(std::lround(height))));
  if (font != nullptr) {
    qfont.setBold(font->lfWeight >= 600);
    qfont.setItalic(font->lfItalic != 0);
    qfont.setUnderline(font->lfUnderline != 0);
    qfont.setStrikeOut(font->lfStrikeOut != 0);
  }
  return qfont;
}

// The text starts at the point on its base line; libwmf has already applied the alignment.
void drawText(wmfAPI* api, wmfDrawText_t* text) {
  if (text->str == nullptr || text->font_height <= 0) return;
  // A letter is a few outlines as tall as the font; turned, the line may cross every row.
  Charge charge(device(api));
  const double length = double(std::strlen(text->str));
  const bool turned = text->dc->font != nullptr && text->dc->font->lfEscapement != 0;
  const double reach = text->font_height * (turned ? length + 1 : 1);
  charge.span(text->pt.y - reach, text->pt.y + reach, int(std::min(length * 8, 1e6)));
  if (!charge.admit()) return;
  QPainter& p = *device(api).painter;
  p.save();
  p.setFont(fontOf(text->dc->font, text->font_height));
  p.setPen(colorOf(text->dc->textcolor));
  p.translate(pointOf(text->pt));
  if (text->dc->font != nullptr && text->dc->font->lfEscapement != 0)
    p.rotate(-text->dc->font->lfEscapement / 10.0);
  p.drawText(QPointF(0, 0), QString::fromLatin1(text->str));
  p.restore();
}

void mapFont(wmfAPI*, wmfFont*) {}

// The width of `str` in points at one point: measured large, for precision, then scaled.
float stringWidth(wmfAPI*, wmfFont* font, char* str) {
  if (str == nullptr) return 0;
  const QFontMetricsF metrics(fontOf(font, 100));
  return float(metrics.horizontalAdvance(QString::fromLatin1(str)) / 100);
}

// The bitmap records are read by libwmf's own default and left undrawn; our pictures have none.
void bmpRead(wmfAPI*, wmfBMP_Read_t* read) {
  read->bmp.data = nullptr;
}
void bmpFree(wmfAPI*, wmfBMP* bmp) {
  bmp->data = nullptr;
}

template <class T>
void ignore(wmfAPI*, T*) {}
void ignoreApi(wmfAPI*) {}

void installDevice(wmfAPI* api) {
  auto* fr = static_cast<wmfFunctionReference*>(api->function_reference);
  fr->device_open = ignoreApi;
  fr->device_close = ignoreApi;
  fr->device_begin = ignoreApi;
  fr->device_end = ignoreApi;
  fr->flood_interior = ignore<wmfFlood_t>;
  fr->flood_exterior = ignore<wmfFlood_t>;
  fr->draw_pixel = drawPixel;
  fr->draw_pie = drawPie;
  fr->draw_chord = drawChord;
  fr->draw_arc = drawArc;
  fr->draw_ellipse = drawEllipse;
  fr->draw_line = drawLine;
  fr->poly_line = polyLine;
  fr->draw_polygon = drawPolygon;
  fr->draw_polypolygon = drawPolyPolygon;
  fr->draw_rectangle = drawRectangle;
  fr->rop_draw = ignore<wmfROP_Draw_t>;
  fr->bmp_draw = ignore<wmfBMP_Draw_t>;
  fr->bmp_read = bmpRead;
  fr->bmp_free = bmpFree;
  fr->draw_text = drawText;
  fr->udata_init = ignore<wmfUserData_t>;
  fr->udata_copy = ignore<wmfUserData_t>;
  fr->udata_set = ignore<wmfUserData_t>;
  fr->udata_free = ignore<wmfUserData_t>;
  fr->region_frame = ignore<wmfPolyRectangle_t>;
  fr->region_paint = ignore<wmfPolyRectangle_t>;
  fr->region_clip = ignore<wmfPolyRectangle_t>;

  auto* fonts = static_cast<wmfFontData*>(wmf_malloc(api, sizeof(wmfFontData)));
  if (fonts == nullptr) return;
  fonts->map = mapFont;
  fonts->stringwidth = stringWidth;
  fonts->user_data = nullptr;
  api->font_data = fonts;
}

// Called after every record: a file that never ends is cut off, and so is one that has drawn
// more than a picture may.
int countRecord(void* context, float) {
  auto* dev = static_cast<Device*>(context);
  return ++dev->records > kMaxRecords || dev->overBudget ? 1 : 0;
}

// The header names the largest record, and libwmf sets that much memory aside before it reads
// the first one: a header whose largest record is larger than the whole file would have it
// ask for up to 8 GB for a file of a few hundred bytes.
bool largestRecordFits(const QByteArray& bytes) {
  constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
  constexpr qsizetype kPlaceableHeader = 22, kHeader = 18;
  const qsizetype at =
      bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.constData()) == kPlaceableKey
          ? kPlaceableHeader
          : 0;
  if (bytes.size() < at + kHeader) return false;
  const quint32 words = qFromLittleEndian<quint32>(bytes.constData() + at + 12);
  return 2 * qint64(words) <= bytes.size() - at;
}

// The library's handle, released on every way out.
struct Api {
  wmfAPI* api = nullptr;
  ~Api() {
    if (api != nullptr) wmf_lite_destroy(api);
  }
};

}  // namespace

QImage renderMetafile(const QByteArray& bytes, QSize size) {
  if (bytes.size() > kMaxBytes || size.isEmpty() || !largestRecordFits(bytes)) return {};
  // libwmf reads from a buffer it may not change; keep our own copy alive while it plays.
  std::vector<unsigned char> buffer(bytes.begin(), bytes.end());

  Device dev;
  wmfAPI_Options options{};
  options.function = installDevice;
  Api handle;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_lite_create(&handle.api, flags, &options) != wmf_E_None || handle.api == nullptr)
    return {};
  wmfAPI* api = handle.api;
  if (api->font_data == nullptr) return {};
  api->device_data = &dev;
  wmf_status_function(api, &dev, countRecord);

  if (wmf_mem_open(api, buffer.data(), long(buffer.size())) != wmf_E_None) return {};
  wmfD_Rect box{};
  if (wmf_scan(api, 0, &box) != wmf_E_None) return {};
  const double w = box.BR.x - box.TL.x;
  const double h = box.BR.y - box.TL.y;
  if (!(w > 0 && h > 0 && w < kMaxExtent && h < kMaxExtent)) return {};

  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(size.width() / w, size.height() / h);
  painter.translate(-box.TL.x, -box.TL.y);
  dev.painter = &painter;
  dev.records = 0;
  dev.shapes = 0;
  dev.work = 0;
  dev.top = box.TL.y;
  dev.rows = size.height();
  dev.rowsPerUnit = size.height() / h;
  dev.pixelsPerUnit = std::max(size.width() / w, size.height() / h);
  const wmf_error_t played = wmf_play(api, 0, &box);
  painter.end();
  if (played != wmf_E_None || dev.overBudget) return {};
  return picture;
}

}  // namespace ui
