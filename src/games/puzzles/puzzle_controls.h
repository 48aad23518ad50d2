// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "ui/controls/static_controls.h"

namespace ui {
class Button3D;
}

// Controls that the sliding and turning puzzles lay out alike; all measures in twips.
namespace games::puzzles {

// The "Size" and "Difficulty" frames of four option buttons each.
QGroupBox* sizeFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                     std::array<QRadioButton*, 4>& options);
QGroupBox* difficultyFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                           std::array<QRadioButton*, 4>& options);

// The 3-D "&Scramble Puzzle" button.
ui::Button3D* scrambleButton(QWidget* parent, const QRect& placeTw);

}  // namespace games::puzzles
