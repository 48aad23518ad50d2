// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace ui {

// The metafile `bytes` drawn to fill a transparent picture of `size` pixels, stretched to it
// whatever its own proportions. A null image when the bytes are no metafile that can be
// played (empty, cut short, garbage, or beyond the limits a picture of this program keeps).
QImage renderMetafile(const QByteArray& bytes, QSize size);

}  // namespace ui
