// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/puzzle_controls.h"

#include <QByteArray>

#include "ui/controls/button3d.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace games::puzzles {

namespace {

// Each frame is 1575 by 1935 twips, holding four options stacked 360 twips apart at x 240.
QGroupBox* fourChoices(QWidget* parent, const char* name, QPoint atTw,
                       const ui::FrameColors& colors, const char* optionName,
                       const FourChoices& words, std::array<QRadioButton*, 4>& options) {
  // The option buttons take their captions as UTF-8, which a translation may need.
  std::array<QByteArray, 4> captions;
  // `captions` must outlive the optionFrame call, because only pointers into its bytes are passed.
  for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = words.options[i].toUtf8();
  return ui::optionFrame(parent, name, words.caption, {atTw.x(), atTw.y(), 1575, 1935}, colors,
                         optionName,
                         {{captions[0].constData(), {240, 360}},
                          {captions[1].constData(), {240, 720}},
                          {captions[2].constData(), {240, 1080}},
                          {captions[3].constData(), {240, 1440}}},
                         options);
}

}  // namespace

QGroupBox* sizeFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                     const FourChoices& words, std::array<QRadioButton*, 4>& options) {
  // The frame is named fraSize and its options optSize.
  return fourChoices(parent, "fraSize", atTw, colors, "optSize", words, options);
}

QGroupBox* difficultyFrame(QWidget* parent, QPoint atTw, const ui::FrameColors& colors,
                           const FourChoices& words, std::array<QRadioButton*, 4>& options) {
  // The frame is named fraDiff and its options optDiff.
  return fourChoices(parent, "fraDiff", atTw, colors, "optDiff", words, options);
}

ui::Button3D* scrambleButton(QWidget* parent, const QRect& placeTw, const QString& text) {
  auto* button = new ui::Button3D(text, parent);
  button->setObjectName("cmdScramble");
  // The button takes the font set by ui::font; its place is converted from twips.
  button->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  button->setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  return button;
}

}  // namespace games::puzzles
