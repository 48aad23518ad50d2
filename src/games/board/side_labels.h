// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QWidget;

namespace ui {
class Label;
}

namespace games {

// A label naming a side, in "Arial" 14.25; place in twips.
ui::Label* sideLabel(QWidget* parent, QRect placeTw, QColor back, QColor fore);

// A side's score: a white bordered box with the count centred, in "Arial" 14.25.
ui::Label* scoreLabel(QWidget* parent, const char* name, QRect placeTw, const char* text);

}  // namespace games
