// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG picture into square raw images at the given sizes (premultiplied ARGB,
// 32 bits a pixel, in the byte order of this machine), so the program can show its window
// icon at start-up without drawing SVG or decoding an image file; with --png, into PNG files
// for the desktop's icon theme.
// Usage: render_icon [--png] PICTURE.svg OUTPUT_PREFIX SIZE...
//        (writes OUTPUT_PREFIX-SIZE.argb, or OUTPUT_PREFIX-SIZE.png)
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool png = argc > 1 && std::strcmp(argv[1], "--png") == 0;
  const int first = png ? 2 : 1;
  if (argc < first + 3) {
    std::fprintf(stderr, "usage: render_icon [--png] PICTURE.svg OUTPUT_PREFIX SIZE...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[first]);
    return 1;
  }
  for (int i = first + 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString out = QStringLiteral("%1-%2.%3")
                            .arg(QString::fromLocal8Bit(argv[first + 1]))
                            .arg(size)
                            .arg(png ? "png" : "argb");
    if (png) {
      if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
        return 1;
      }
      continue;
    }
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
