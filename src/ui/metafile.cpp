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
#include <cmath>
#include <vector>

// libwmf reads the records and keeps the drawing state; this file is the device it plays
// them on: every shape call becomes a QPainter call. Nothing else in the program sees libwmf.
namespace ui {

namespace {

// A picture bigger than this, or with more records, is no picture of ours.
constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;
constexpr long kMaxRecords = 200000;
constexpr double kMaxExtent = 1e6;

struct Device {
  QPainter* painter = nullptr;
  long records = 0;
};

Device& device(wmfAPI* api) {
  return *static_cast<Device*>(api->device_data);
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
  QPainter& p = *device(api).painter;
  applyDc(p, arc->dc, true);
  p.drawEllipse(rectOf(arc->TL, arc->BR));
}

// Arcs run counter-clockwise from the start point's angle to the end point's.
enum class ArcKind { Arc, Pie, Chord };
void drawArcOf(wmfAPI* api, wmfDrawArc_t* arc, ArcKind kind) {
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
  QPainter& p = *device(api).painter;
  applyDc(p, line->dc, false);
  p.drawPolyline(polygonOf(line->pt, line->count));
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* line) {
  QPainter& p = *device(api).painter;
  applyDc(p, line->dc, true);
  p.drawPolygon(polygonOf(line->pt, line->count), fillRuleOf(line->dc));
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* poly) {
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

// Called after every record: a file that never ends is cut off.
int countRecord(void* context, float) {
  auto* dev = static_cast<Device*>(context);
  return ++dev->records > kMaxRecords ? 1 : 0;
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
  const wmf_error_t played = wmf_play(api, 0, &box);
  painter.end();
  if (played != wmf_E_None) return {};
  return picture;
}

}  // namespace ui
