// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "ui/controls/static_controls.h"

namespace ui {
class Button3D;
}

// Controls that the sliding and turning puzzles lay out alike; all measures in twips. The words
// on them are the window's own, translated in the window that shows them.
namespace games::puzzles {

// A frame's caption and the captions of its four option buttons, top to bottom.
struct FourChoices {
  QString caption;
  std::array<QString, 4> options;
};

// The "Size" and "Difficulty" frames of four option buttons each.
QGroupBox* sizeFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                     const FourChoices& words, std::array<QRadioButton*, 4>& options);
QGroupBox* difficultyFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                           const FourChoices& words, std::array<QRadioButton*, 4>& options);

// The 3-D "&Scramble Puzzle" button, showing `text`.
ui::Button3D* scrambleButton(QWidget* parent, const QRect& placeTw, const QString& text);

}  // namespace games::puzzles
