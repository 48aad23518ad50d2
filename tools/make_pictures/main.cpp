// SPDX-License-Identifier: GPL-3.0-or-later
// Draws each SVG picture into a metafile of the same name beside the program, for the pictures
// the sliding puzzle cuts into pieces.
// Usage: make_pictures OUTPUT_FOLDER PICTURE.svg...  (writes OUTPUT_FOLDER/PICTURE.wmf)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "metafile_writer.h"

namespace {

// Drawing units of every picture: fine enough for smooth curves at any puzzle size.
constexpr int kUnits = 2000;

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER PICTURE.svg...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    const QString source = QString::fromLocal8Bit(argv[i]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
      std::fprintf(stderr, "make_pictures: cannot read %s\n", argv[i]);
      return 1;
    }
    MetafileDevice device(kUnits, kUnits);
    QPainter painter(&device);
    renderer.render(&painter, QRectF(0, 0, kUnits, kUnits));
    painter.end();
    QSaveFile file(out.filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".wmf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(device.bytes()) < 0 || !file.commit()) {
      std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
