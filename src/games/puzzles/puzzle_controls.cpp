// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/puzzle_controls.h"

#include "ui/controls/button3d.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace games::puzzles {

namespace {

QGroupBox* fourChoices(QWidget* parent, const char* name, const char* caption, QPoint atTw,
                       const ui::FrameColors& colors, const char* optionName,
                       const std::array<const char*, 4>& captions,
                       std::array<QRadioButton*, 4>& options) {
  return ui::optionFrame(parent, name, caption, {atTw.x(), atTw.y(), 1575, 1935}, colors,
                         optionName,
                         {{captions[0], {240, 360}},
                          {captions[1], {240, 720}},
                          {captions[2], {240, 1080}},
                          {captions[3], {240, 1440}}},
                         options);
}

}  // namespace

QGroupBox* sizeFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                     std::array<QRadioButton*, 4>& options) {
  return fourChoices(parent, "fraSize", "Size", atTw, colors, "optSize",
                     {"6 Pieces", "9 Pieces", "12 Pieces", "16 Pieces"}, options);
}

QGroupBox* difficultyFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                           std::array<QRadioButton*, 4>& options) {
  return fourChoices(parent, "fraDiff", "Difficulty", atTw, colors, "optDiff",
                     {"Easiest", "Simple", "Hard", "Difficult"}, options);
}

ui::Button3D* scrambleButton(QWidget* parent, const QRect& placeTw) {
  auto* button = new ui::Button3D(QStringLiteral("&Scramble Puzzle"), parent);
  button->setObjectName("cmdScramble");
  button->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  button->setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  return button;
}

}  // namespace games::puzzles
