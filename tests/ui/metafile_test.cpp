// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/metafile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

namespace {

using ui::renderMetafile;

// Writes a small placeable metafile record by record, as a drawing program would.
class Fixture {
 public:
  explicit Fixture(int extent) : extent_(extent) {
    record(0x020B, {0, 0});                  // SETWINDOWORG
    record(0x020C, {u(extent), u(extent)});  // SETWINDOWEXT
    record(0x0102, {1});                     // SETBKMODE transparent
  }
  static std::uint16_t u(int v) { return std::uint16_t(std::int16_t(v)); }
  // A solid brush and a null pen, selected; each replaces the last.
  void fill(QRgb rgb) {
    const std::uint32_t ref = qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
    if (objects_ > 0) {
      record(0x01F0, {0});  // DELETEOBJECT brush
      record(0x01F0, {1});  // DELETEOBJECT pen
    }
    record(0x02FC, {0, std::uint16_t(ref & 0xFFFF), std::uint16_t(ref >> 16), 0});
    record(0x02FA, {5, 0, 0, 0, 0});  // CREATEPENINDIRECT PS_NULL
    record(0x012D, {0});
    record(0x012D, {1});
    objects_ = 2;
  }
  void ellipse(int l, int t, int r, int b) { record(0x0418, {u(b), u(r), u(t), u(l)}); }
  void roundRect(int l, int t, int r, int b, int w, int h) {
    record(0x061C, {u(h), u(w), u(b), u(r), u(t), u(l)});
  }
  void polygon(std::initializer_list<std::pair<int, int>> points) {
    polygon(std::vector<std::pair<int, int>>(points));
  }
  void polygon(const std::vector<std::pair<int, int>>& points) {
    std::vector<std::uint16_t> params{std::uint16_t(points.size())};
    for (auto [x, y] : points) {
      params.push_back(u(x));
      params.push_back(u(y));
    }
    record(0x0324, params);
  }
  // Black bold text of `height` units with its base line at y.
  void text(int x, int y, int height, const char* words) {
    std::vector<std::uint16_t> font{u(-height), 0, 0, 0, 700, 0, 0, 0, 0};
    const char face[] = "Liberation Sans";
    for (std::size_t i = 0; i < sizeof face; i += 2)
      font.push_back(std::uint16_t(std::uint8_t(face[i]) |
                                   (i + 1 < sizeof face ? std::uint8_t(face[i + 1]) << 8 : 0)));
    record(0x02FB, font);
    record(0x012D, {std::uint16_t(objects_)});
    record(0x0209, {0, 0});  // SETTEXTCOLOR black
    record(0x012E, {24});    // SETTEXTALIGN base line
    std::vector<std::uint16_t> out{std::uint16_t(std::strlen(words))};
    for (std::size_t i = 0; i < std::strlen(words); i += 2)
      out.push_back(std::uint16_t(std::uint8_t(words[i]) |
                                  (words[i + 1] ? std::uint8_t(words[i + 1]) << 8 : 0)));
    out.insert(out.end(), {u(y), u(x)});
    record(0x0521, out);
  }

  // The header names this as the largest record, in 16-bit words, whatever the records are.
  void claimLargestRecord(std::uint32_t words) { claimedMaxRecord_ = words; }

  QByteArray bytes() const {
    std::vector<std::uint16_t> head{0xCDD7, 0x9AC6, 0, 0, 0, u(extent_), u(extent_), 1440, 0, 0};
    std::uint16_t sum = 0;
    for (std::uint16_t w : head) sum ^= w;
    head.push_back(sum);
    std::vector<std::uint16_t> records = records_;
    records.insert(records.end(), {3, 0, 0});  // EOF
    const std::uint32_t size = std::uint32_t(9 + records.size());
    const std::uint32_t claimed = claimedMaxRecord_ ? claimedMaxRecord_ : maxRecord_;
    head.insert(head.end(), {1, 9, 0x0300, std::uint16_t(size & 0xFFFF), std::uint16_t(size >> 16),
                             4, std::uint16_t(claimed & 0xFFFF), std::uint16_t(claimed >> 16), 0});
    head.insert(head.end(), records.begin(), records.end());
    QByteArray out;
    for (std::uint16_t w : head) out.append(char(w & 0xFF)).append(char(w >> 8));
    return out;
  }

 private:
  void record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    const std::uint32_t size = std::uint32_t(3 + params.size());
    maxRecord_ = std::max(maxRecord_, size);
    records_.insert(records_.end(),
                    {std::uint16_t(size & 0xFFFF), std::uint16_t(size >> 16), function});
    records_.insert(records_.end(), params.begin(), params.end());
  }

  int extent_;
  int objects_ = 0;
  std::uint32_t maxRecord_ = 0;
  std::uint32_t claimedMaxRecord_ = 0;
  std::vector<std::uint16_t> records_;
};

QColor at(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

TEST(Metafile, ShapesLandWhereTheyAreDrawnStretchedToTheSizeAsked) {
  Fixture f(100);
  f.fill(qRgb(255, 0, 0));
  f.ellipse(0, 0, 50, 50);
  f.fill(qRgb(0, 128, 0));
  f.roundRect(50, 0, 100, 50, 40, 40);
  f.fill(qRgb(0, 0, 255));
  f.polygon({{0, 100}, {50, 50}, {50, 100}});
  const QImage image = renderMetafile(f.bytes(), {200, 100});
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.size(), QSize(200, 100));
  struct Case {
    int x, y;
    QColor color;
  };
  const QColor none(0, 0, 0, 0);
  for (const Case& c : {
           Case{50, 25, QColor(255, 0, 0)},                       // the ellipse's middle
           Case{3, 3, none},                                      // outside it, in its box's corner
           Case{150, 25, QColor(0, 128, 0)}, Case{102, 2, none},  // cut off by the rounded corner
           Case{190, 30, QColor(0, 128, 0)},
           Case{90, 90, QColor(0, 0, 255)},  // inside the triangle
           Case{10, 60, none},               // above its slope
       })
    EXPECT_EQ(at(image, c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST(Metafile, TextIsDrawnInTheTextColourAtItsBaseLine) {
  Fixture f(100);
  f.text(10, 80, 60, "HI");
  const QImage image = renderMetafile(f.bytes(), {100, 100});
  ASSERT_FALSE(image.isNull());
  int inked = 0, below = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (qAlpha(image.pixel(x, y)) > 128) (y <= 81 ? inked : below)++;
  EXPECT_GT(inked, 300);
  EXPECT_EQ(below, 0) << "capitals stand on the base line";
  EXPECT_EQ(at(image, 5, 5).alpha(), 0);
}

TEST(Metafile, BrokenFilesGiveNoPictureAndNeverCrash) {
  Fixture f(100);
  f.fill(qRgb(255, 0, 0));
  f.ellipse(0, 0, 100, 100);
  f.text(10, 80, 40, "OK");
  const QByteArray good = f.bytes();
  EXPECT_TRUE(renderMetafile({}, {50, 50}).isNull());
  EXPECT_TRUE(renderMetafile(good.left(30), {50, 50}).isNull());
  EXPECT_TRUE(renderMetafile(QByteArray(5 * 1024 * 1024, '\0'), {50, 50}).isNull());
  // Every shortened copy and many random ones: a picture or none, never a fault.
  for (qsizetype n = 0; n < good.size(); ++n) (void)renderMetafile(good.left(n), {20, 20});
  std::mt19937 engine(7);
  for (int i = 0; i < 300; ++i) {
    QByteArray bytes = i % 2 ? good : QByteArray(good.size(), '\0');
    for (int k = 0; k < 1 + i % 8; ++k)
      bytes[qsizetype(engine() % std::uint32_t(bytes.size()))] = char(engine());
    (void)renderMetafile(bytes, {20, 20});
  }
  EXPECT_FALSE(renderMetafile(good, {50, 50}).isNull());
}

TEST(Metafile, AHeaderClaimingARecordLargerThanTheFileGivesNoPicture) {
  // libwmf would set aside the claimed size, here 2 GB, before reading the first record.
  for (const std::uint32_t words : {0x40000000u, 0xFFFFFFFFu}) {
    Fixture f(100);
    f.fill(qRgb(255, 0, 0));
    f.ellipse(0, 0, 100, 100);
    f.claimLargestRecord(words);
    EXPECT_TRUE(renderMetafile(f.bytes(), {50, 50}).isNull()) << words;
  }
  // A claim that fits the file, even larger than any record it holds, is kept.
  Fixture f(100);
  f.fill(qRgb(255, 0, 0));
  f.ellipse(0, 0, 100, 100);
  f.claimLargestRecord(20);
  EXPECT_FALSE(renderMetafile(f.bytes(), {50, 50}).isNull());
}

// Corners at random all over the picture: every edge crosses a good part of it.
std::vector<std::pair<int, int>> zigZag(int corners, int extent, unsigned seed) {
  std::mt19937 engine(seed);
  std::vector<std::pair<int, int>> points;
  for (int i = 0; i < corners; ++i)
    points.emplace_back(int(engine() % unsigned(extent)), int(engine() % unsigned(extent)));
  return points;
}

TEST(Metafile, APictureTooCostlyToDrawGivesNoPicture) {
  // Each would keep the program busy for seconds at the size of the board: one shape of
  // thousands of corners across the picture, or thousands of shapes of a few dozen.
  Fixture one(1000);
  one.fill(qRgb(255, 0, 0));
  one.polygon(zigZag(6000, 1000, 1));
  Fixture many(1000);
  many.fill(qRgb(255, 0, 0));
  for (unsigned i = 0; i < 3000; ++i) many.polygon(zigZag(20, 1000, i));
  for (const Fixture* f : {&one, &many})
    EXPECT_TRUE(renderMetafile(f->bytes(), {257, 257}).isNull());
}

TEST(Metafile, ThePicturesThatComeWithTheProgramAndBusyOnesAreDrawn) {
  const QDir folder(QStringLiteral(TROVALO_TEST_APP_DIR));
  const QStringList pictures = folder.entryList({QStringLiteral("*.wmf")}, QDir::Files);
  ASSERT_FALSE(pictures.isEmpty());
  for (const QString& name : pictures) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const QSize size : {QSize(257, 257), QSize(48, 48)})
      EXPECT_FALSE(renderMetafile(bytes, size).isNull()) << name.toStdString();
  }
  // Hundreds of small shapes, and a few larger ones, as a detailed drawing has.
  Fixture busy(1000);
  for (int i = 0; i < 400; ++i) {
    busy.fill(qRgb(i % 256, 100, 200));
    const int x = (i * 37) % 950, y = (i * 91) % 950;
    busy.polygon({{x, y}, {x + 40, y + 5}, {x + 45, y + 40}, {x + 3, y + 45}});
    busy.ellipse(x, y, x + 50, y + 30);
  }
  busy.fill(qRgb(0, 0, 255));
  busy.polygon(zigZag(40, 1000, 9));
  EXPECT_FALSE(renderMetafile(busy.bytes(), {257, 257}).isNull());
}

}  // namespace
