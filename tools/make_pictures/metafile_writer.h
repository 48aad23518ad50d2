// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

// A paint device whose drawing comes out as a placeable metafile: every filled or stroked
// shape becomes a polygon set (POLYPOLYGON) in its colour, axis-aligned rectangles and
// ellipses keep their own records, and text is turned into its outlines, so the file needs no
// font on the machine that plays it. Colours are solid; gradients take their first stop.
class MetafileDevice : public QPaintDevice {
 public:
  // Drawing units run 0..width, 0..height; the file says `unitsPerInch` of them an inch.
  MetafileDevice(int width, int height, int unitsPerInch = 1440);
  ~MetafileDevice() override;

  QPaintEngine* paintEngine() const override;
  // The whole file, once painting has ended.
  QByteArray bytes() const;

  // What the engine writes: records of 16-bit words.
  void fillPolygons(const std::vector<QPolygonF>& polygons, QColor color, bool winding);
  void fillRect(const QRectF& rect, QColor color);
  void fillEllipse(const QRectF& rect, QColor color);

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  void record(std::uint16_t function, const std::vector<std::uint16_t>& params);
  void selectColor(QColor color);
  void selectFillMode(bool winding);

  int width_;
  int height_;
  int unitsPerInch_;
  std::unique_ptr<QPaintEngine> engine_;
  std::vector<std::uint16_t> records_;
  std::uint32_t maxRecord_ = 0;
  QColor brush_;
  int fillMode_ = 0;
};
