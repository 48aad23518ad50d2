// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include "metafile_writer.h"
#include "ui/metafile.h"

namespace {

// How far apart two pictures are: the mean difference of their channels, 0..255.
double meanDifference(const QImage& a, const QImage& b) {
  // Sums the absolute red, green and blue differences of each pixel, ignoring alpha. b must be at
  // least as large as a.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  // Divides by three channels times the pixel count. A 1×1 pair differing by 30 in red alone gives
  // 30 / 3 = 10.
  return sum / (3.0 * a.width() * a.height());
}

QImage flatten(const QImage& image) {
  // Draws the image over opaque white, so transparent areas compare as white in both pictures.
  QImage out(image.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter(&out).drawImage(0, 0, image);
  return out;
}

const char* const kPictures[] = {"balloon",      "lighthouse", "parrot", "tractor",
                                 "sailing_ship", "snowman",    "train",  "ice_cream"};

TEST(MakePictures, EveryShippedPictureLooksLikeItsDrawingAndCutsIntoSixteenDistinctPieces) {
  for (const char* name : kPictures) {
    // The folder macro is joined to the name directly, so it must end with a separator.
    QFile file(QStringLiteral(TROVALO_TEST_APP_DIR) + name + QStringLiteral(".wmf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QImage played = flatten(ui::renderMetafile(file.readAll(), {256, 256}));
    QSvgRenderer svg(QStringLiteral(TROVALO_METAFILE_SOURCES "/") + name + QStringLiteral(".svg"));
    ASSERT_TRUE(svg.isValid()) << name;
    QImage drawn(256, 256, QImage::Format_ARGB32_Premultiplied);
    // The drawing is rendered onto a transparent canvas and flattened the same way as the
    // metafile, so only the pictures' content differs.
    drawn.fill(Qt::transparent);
    {
      QPainter p(&drawn);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p);
    }
    // A mean of under 3 out of 255 per channel counts as looking like the drawing.
    EXPECT_LT(meanDifference(played, flatten(drawn)), 3.0) << name;

    QSet<QByteArray> pieces;
    for (int i = 0; i < 16; ++i) {
      // Cuts a 4 × 4 grid of 64-pixel pieces. For example, i = 6 gives the piece at x 128, y 64.
      const QImage piece = played.copy((i % 4) * 64, (i / 4) * 64, 64, 64);
      // Raw pixel bytes are the set key, so two identical pieces collapse into one entry and the
      // count drops below 16.
      pieces.insert(
          QByteArray(reinterpret_cast<const char*>(piece.constBits()), piece.sizeInBytes()));
    }
    EXPECT_EQ(pieces.size(), 16) << name << ": two pieces that look the same";
  }
}

TEST(MakePictures, ShapesAndTextKeepTheirPlaceAndColour) {
  MetafileDevice device(100, 100);
  {
    QPainter p(&device);
    p.fillRect(QRectF(0, 0, 50, 50), QColor(255, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(QRectF(50, 50, 50, 50));
    p.setPen(QPen(QColor(0, 128, 0), 6));
    p.drawLine(QPointF(60, 10), QPointF(90, 10));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(5, 95), QStringLiteral("W"));
  }
  // Whatever was painted on the device is written as metafile bytes, then rendered back at the
  // same size.
  const QImage image = ui::renderMetafile(device.bytes(), {100, 100});
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.pixelColor(25, 25), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(75, 75), QColor(0, 0, 255));
  // (52, 52) lies inside the ellipse's 50-pixel box but about 32 pixels from its centre (75, 75),
  // beyond the radius of 25.
  EXPECT_EQ(image.pixelColor(52, 52).alpha(), 0) << "the ellipse leaves its box's corner";
  // The 6-wide pen at y = 10 covers about y 7 to 13, so (75, 10) sits inside the line's outline.
  EXPECT_EQ(image.pixelColor(75, 10), QColor(0, 128, 0)) << "a stroke becomes a filled outline";
  int ink = 0;
  // Counts black pixels in the area the 40-pixel "W" fills above its baseline at y 95.
  for (int y = 60; y < 96; ++y)
    for (int x = 0; x < 50; ++x) ink += image.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
  EXPECT_GT(ink, 100) << "the letter's outline is filled";
}

}  // namespace
