// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/caption_label.h"

#include "ui/controls/label.h"
#include "ui/twips.h"

namespace games {

// Creates the label with parent as its parent and gives it the object name. It converts the twip
// rectangle to screen units through rectTw, then applies look's colours, font and alignment before
// setting the text.
ui::Label* addCaption(QWidget* parent, const QString& name, const QRect& placeTw,
                      const QString& text, const CaptionLook& look) {
  auto* label = new ui::Label(parent);
  label->setObjectName(name);
  label->setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  label->setColors(look.back, look.fore);
  label->setFont(look.font);
  label->setAlignment(look.alignment);
  label->setText(text);
  return label;
}

}  // namespace games
