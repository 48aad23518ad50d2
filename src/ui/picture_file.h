// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ui {

// A picture file as read: its bytes and its kind, the file name's extension in lower case.
struct PictureFile {
  QByteArray bytes;
  QString kind;
};

// The kinds of picture file the program draws: metafiles, and the photos and drawings Qt's
// image readers take.
const QStringList& pictureFileKinds();

// The most a picture file may hold, and the most pixels a photo may have: a larger one is no
// picture of ours, and reading it would hold the program up.
constexpr qsizetype kMaxPictureBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxPicturePixels = 24'000'000;

// The file at `path`, when it is a regular file of a kind in pictureFileKinds() within the size
// limit; else nothing (empty bytes).
PictureFile readPictureFile(const QString& path);

// The picture drawn to fill `size` pixels: a metafile stretched to it, a photo or drawing scaled
// to cover it and cut to it around its middle, keeping its proportions. A null image when it
// cannot be read or drawn (empty, broken, beyond the limits).
QImage renderPicture(const PictureFile& picture, QSize size);

// Whether the file at `path` is a picture the program can draw.
bool pictureFileDrawable(const QString& path);

}  // namespace ui
