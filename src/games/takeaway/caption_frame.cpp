// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/caption_frame.h"

#include <QGroupBox>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace games {

QGroupBox* captionFrame(QWidget* parent, const char* name, const char* caption, QRect placeTw,
                        QColor back, QColor fore) {
  // The caption and the name are read as UTF-8.
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromUtf8(name));
  frame->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  frame->setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  QPalette pal = frame->palette();
  // An invalid background leaves the frame unfilled, so the window shows through it.
  if (back.isValid()) {
    pal.setColor(QPalette::Window, back);
    frame->setAutoFillBackground(true);
  }
  if (fore.isValid()) {
    // The foreground colour is set for both WindowText and Text, so it reaches the caption as well
    // as any text the frame's palette draws.
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Text, fore);
  }
  frame->setPalette(pal);
  return frame;
}

}  // namespace games
