// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QGroupBox;
class QWidget;

namespace games {

// A frame with a caption in "MS Sans Serif" 9.75 bold, around the buttons that choose how many
// to take or add; place in twips. Invalid colours keep those of the window.
QGroupBox* captionFrame(QWidget* parent, const char* name, const char* caption, QRect placeTw,
                        QColor back = {}, QColor fore = {});

}  // namespace games
