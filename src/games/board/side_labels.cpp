// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/side_labels.h"

#include "ui/controls/label.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace games {

// The place is given in twips and converted to pixels before the label is sized; the colours and
// the 14.25-point Arial font follow.
ui::Label* sideLabel(QWidget* parent, QRect placeTw, QColor back, QColor fore) {
  auto* label = new ui::Label(parent);
  label->setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  label->setColors(back, fore);
  label->setFont(ui::font(QStringLiteral("Arial"), 14.25));
  return label;
}

// A sideLabel in black on white with an object name, a border, centred text and its starting text,
// the name and text read as UTF-8.
ui::Label* scoreLabel(QWidget* parent, const char* name, QRect placeTw, const char* text) {
  ui::Label* label = sideLabel(parent, placeTw, Qt::white, Qt::black);
  label->setObjectName(QString::fromUtf8(name));
  label->setBorder(true);
  label->setAlignment(Qt::AlignHCenter);
  label->setText(QString::fromUtf8(text));
  return label;
}

}  // namespace games
