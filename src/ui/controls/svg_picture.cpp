// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/svg_picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ui {

namespace {

// Small pictures (pieces, pegs, button faces) are kept for the whole run: together they take
// a few hundred kilobytes, and every later window is drawn without rendering them again.
// Larger ones (boards, a wall's bricks) stay in Qt's picture cache, which a closed window
// empties.
constexpr qsizetype kKeptPictureBytes = 128 * 128 * 4;
constexpr qsizetype kKeptBytes = 2 << 20;

struct KeptPictures {
  QHash<QString, QPixmap> pictures;
  qsizetype bytes = 0;
};

KeptPictures& keptPictures() {
  static KeptPictures* kept = [] {
    // Pixmaps must go before the application does.
    qAddPostRoutine([] {
      keptPictures().pictures.clear();
      keptPictures().bytes = 0;
    });
    return new KeptPictures;
  }();
  return *kept;
}

qsizetype bytesOf(const QPixmap& pixmap) {
  return qsizetype(pixmap.width()) * pixmap.height() * 4;
}

}  // namespace

QPixmap svgPixmap(const QString& resource, QSize size, qreal devicePixelRatio) {
  const QString key = QStringLiteral("svg:%1:%2x%3@%4")
                          .arg(resource)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(devicePixelRatio);
  KeptPictures& kept = keptPictures();
  if (const auto found = kept.pictures.constFind(key); found != kept.pictures.cend()) {
    return *found;
  }
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap(size * devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(devicePixelRatio);
  if (bytesOf(pixmap) <= kKeptPictureBytes && kept.bytes + bytesOf(pixmap) <= kKeptBytes) {
    kept.pictures.insert(key, pixmap);
    kept.bytes += bytesOf(pixmap);
  } else {
    QPixmapCache::insert(key, pixmap);
  }
  return pixmap;
}

QIcon appIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    QFile file(QStringLiteral(":/icons/app_icon-%1.argb").arg(size));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bits = file.readAll();
    if (bits.size() != qsizetype(size) * size * 4) continue;
    // Copied, so the image owns its pixels once the bytes go.
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bits.constData()), size,
                                             size, QImage::Format_ARGB32_Premultiplied)
                                          .copy()));
  }
  return icon;
}

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {}

void SvgPicture::setResource(const QString& resource) {
  resource_ = resource;
  update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (resource_.isEmpty()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, svgPixmap(resource_, size(), devicePixelRatioF()));
}

}  // namespace ui
