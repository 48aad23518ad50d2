// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <span>

#include "ui/fonts.h"

class QGroupBox;
class QRadioButton;
class QWidget;

// The fixed controls the game windows lay out: labels, plain and captioned frames. All places
// are in twips and relative to the parent.
namespace ui {

class Label;
class Panel;

// How a fixed label looks.
struct LabelLook {
  QColor back = Qt::white;
  QColor fore = Qt::black;
  QFont font = ui::font(QStringLiteral("Arial"), 14.25);
  Qt::Alignment alignment = Qt::AlignLeft;
  bool border = false;
  bool transparent = false;
};

// A label that names or counts what lies near it; an empty name leaves it unnamed.
Label* fixedLabel(QWidget* parent, const QString& name, const QRect& placeTw,
                  const QString& text = {}, const LabelLook& look = {});

// A frame without caption; an invalid back colour keeps the panel's own grey.
Panel* panel(QWidget* parent, const QString& name, const QRect& placeTw, const QColor& back = {});

// The colours of a captioned frame; an invalid colour keeps the window's. `text` colours what
// the frame holds: in a captionFrame the text role its controls inherit, in an optionFrame the
// captions of its option buttons.
struct FrameColors {
  QColor back{};
  QColor caption{};
  QColor text{};
};

// A frame captioned in "MS Sans Serif" 9.75 bold.
QGroupBox* captionFrame(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& placeTw, const FrameColors& colors = {});

struct OptionPlace {
  QString caption;
  QPoint atTw;     // within the frame
  QSize sizeTw{};  // empty: as wide as its caption needs and 255 twips high
};

// A captioned frame holding option buttons in "MS Sans Serif" 9.75, named `optionName` +
// index in the order given and stored in `options`. An option button answers a click anywhere
// on it, not only on its circle and words.
QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& placeTw, const FrameColors& colors, const QString& optionName,
                       std::initializer_list<OptionPlace> places, std::span<QRadioButton*> options);

}  // namespace ui
