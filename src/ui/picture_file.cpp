// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "ui/files.h"
#include "ui/metafile.h"

namespace ui {

namespace {

const QString kMetafile = QStringLiteral("wmf");

// A photo or drawing read through Qt's readers, decoded straight at (about) the size it is
// drawn at, which the JPEG reader does without ever holding the whole photo.
QImage readImage(const PictureFile& picture, QSize size) {
  QBuffer buffer;
  buffer.setData(picture.bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  const QByteArray format =
      picture.kind == QStringLiteral("jpg") ? "jpeg" : picture.kind.toLatin1();
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(false);
  const QSize own = reader.size();
  if (!own.isValid() || own.isEmpty() || qint64(own.width()) * own.height() > kMaxPicturePixels)
    return {};
  const QSize cover = own.scaled(size, Qt::KeepAspectRatioByExpanding);
  if (cover.isEmpty()) return {};
  reader.setScaledSize(cover);
  QImage image = reader.read();
  if (image.isNull()) return {};
  if (image.size() != cover)
    image = image.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image.copy(QRect(
      QPoint((cover.width() - size.width()) / 2, (cover.height() - size.height()) / 2), size));
}

}  // namespace

const QStringList& pictureFileKinds() {
  static const QStringList kinds{kMetafile, QStringLiteral("png"), QStringLiteral("jpg"),
                                 QStringLiteral("jpeg"), QStringLiteral("svg")};
  return kinds;
}

PictureFile readPictureFile(const QString& path) {
  const QString kind = QFileInfo(path).suffix().toLower();
  if (!pictureFileKinds().contains(kind)) return {};
  QFile file;
  if (!openRegularFile(file, path) || file.size() > kMaxPictureBytes) return {};
  return {file.read(kMaxPictureBytes + 1), kind};
}

QImage renderPicture(const PictureFile& picture, QSize size) {
  if (picture.bytes.isEmpty() || picture.bytes.size() > kMaxPictureBytes || size.isEmpty())
    return {};
  if (picture.kind == kMetafile) return renderMetafile(picture.bytes, size);
  QImage image = readImage(picture, size);
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool pictureFileDrawable(const QString& path) {
  // A small drawing reads and plays the whole file, and so meets every fault a larger one would.
  return !renderPicture(readPictureFile(path), QSize(16, 16)).isNull();
}

}  // namespace ui
