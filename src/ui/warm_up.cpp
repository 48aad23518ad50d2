// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/warm_up.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/fonts.h"

namespace ui {

namespace {

// A picture made of what the game pictures are made of: gradients, curves, strokes and
// translucent fills.
constexpr char kSamplePicture[] =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <defs>
    <radialGradient id="r" cx="15" cy="14" r="25" fx="14" fy="12" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffc070"/><stop offset="1" stop-color="#b24f00"/>
    </radialGradient>
    <linearGradient id="l" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#808080"/>
    </linearGradient>
  </defs>
  <rect x="1" y="1" width="38" height="38" rx="4" fill="url(#l)" stroke="#000" stroke-width="1.5"/>
  <circle cx="20" cy="20" r="18" fill="url(#r)" stroke="#000" stroke-width="2"/>
  <path d="M2,20 Q20,23 38,20 M20,2 L20,38" fill="none" stroke="#000" stroke-linecap="round"/>
  <ellipse cx="14" cy="11" rx="4" ry="2" fill="#fff" fill-opacity="0.35"/>
</svg>)svg";

void warmUpPictures() {
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer(QByteArray(kSamplePicture)).render(&painter);
}

}  // namespace

void warmUp() {
  static bool done = false;
  if (done) return;
  done = true;
  // Opening the fonts and the picture renderer's first drawing are most of what slowed the
  // first window down. The standard controls are left out: polishing them once at the menu
  // kept over a megabyte of it resident and spared the first window next to nothing.
  warmUpFonts();
  warmUpPictures();
}

}  // namespace ui
