// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {
class Label;
}

namespace games {

// How a fixed caption of a game window looks.
struct CaptionLook {
  QColor back;
  QColor fore;
  QFont font;
  Qt::Alignment alignment = Qt::AlignHCenter;
};

// A label that names what lies near it ("Score", "Your Bet"), placed in twips.
ui::Label* addCaption(QWidget* parent, const QString& name, const QRect& placeTw,
                      const QString& text, const CaptionLook& look);

}  // namespace games
