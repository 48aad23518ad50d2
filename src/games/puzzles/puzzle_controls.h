// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <span>

class QGroupBox;
class QRadioButton;

namespace ui {
class Button3D;
class Label;
class Panel;
}  // namespace ui

// Controls that several puzzle windows lay out alike; all measures in twips.
namespace games::puzzles {

// A filled rectangle with a border drawn inside its edge, as behind a message line.
class Shape : public QWidget {
  Q_OBJECT
 public:
  Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
        const QColor& border, int borderWidth);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
  int borderWidth_;
};

// The colours of a frame of option buttons: its back, its caption and its buttons' text.
struct FrameLook {
  QColor back;
  QColor caption;
  QColor text;
};

struct OptionPlace {
  const char* caption;
  QPoint atTw;  // within the frame
};

// A frame captioned in "MS Sans Serif" 9.75 bold holding option buttons in 9.75 regular,
// named `optionName` + index in the order given.
QGroupBox* optionFrame(QWidget* parent, const char* name, const char* caption, const QRect& placeTw,
                       const FrameLook& look, const char* optionName,
                       std::initializer_list<OptionPlace> places, std::span<QRadioButton*> options);

// The "Size" and "Difficulty" frames of the sliding and turning puzzles.
QGroupBox* sizeFrame(QWidget* parent, QPoint atTw, const FrameLook& look,
                     std::array<QRadioButton*, 4>& options);
QGroupBox* difficultyFrame(QWidget* parent, QPoint atTw, const FrameLook& look,
                           std::array<QRadioButton*, 4>& options);

// The 3-D "&Scramble Puzzle" button.
ui::Button3D* scrambleButton(QWidget* parent, const QRect& placeTw);

// A centred caption line in its own colours.
ui::Label* captionLabel(QWidget* parent, const char* name, const QString& text,
                        const QRect& placeTw, const QColor& back, const QColor& fore,
                        double points);

// The frame without caption behind a window's plain Help and Exit buttons.
ui::Panel* buttonFrame(QWidget* parent, const QRect& placeTw, const QColor& back);

}  // namespace games::puzzles
