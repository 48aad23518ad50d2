// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/static_controls.h"

#include <QGroupBox>
#include <QRadioButton>

#include "ui/controls/label.h"
#include "ui/twips.h"

namespace ui {

namespace {

// Builds the fixed controls the windows lay out, each placed in twips relative to its parent.
// Every factory creates its widget under `parent`, then passes it to nameAndPlace for its object
// name and geometry, and only then applies its look or colours. optionFrame builds on captionFrame
// and fills the caller's `options` span with the option buttons it creates, in the order of
// `places`.
void nameAndPlace(QWidget* widget, const QString& name, const QRect& placeTw) {
  widget->setObjectName(name);
  widget->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
}

const QString kSansSerif = QStringLiteral("MS Sans Serif");

class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // Any point inside the widget's rectangle counts as a hit, so a click on blank space beside the
  // caption still selects the option.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

Label* fixedLabel(QWidget* parent, const QString& name, const QRect& placeTw, const QString& text,
                  const LabelLook& look) {
  auto* label = new Label(parent);
  nameAndPlace(label, name, placeTw);
  label->setColors(look.back, look.fore);
  label->setFont(look.font);
  label->setAlignment(look.alignment);
  label->setBorder(look.border);
  label->setTransparent(look.transparent);
  label->setText(text);
  return label;
}

Panel* panel(QWidget* parent, const QString& name, const QRect& placeTw, const QColor& back) {
  auto* frame = new Panel(parent);
  nameAndPlace(frame, name, placeTw);
  // A default-constructed QColor is invalid, so leaving out `back` keeps the Panel's own
  // background.
  if (back.isValid()) frame->setBackColor(back);
  return frame;
}

QGroupBox* captionFrame(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& placeTw, const FrameColors& colors) {
  auto* frame = new QGroupBox(caption, parent);
  nameAndPlace(frame, name, placeTw);
  frame->setFont(font(kSansSerif, 9.75, true));
  QPalette pal = frame->palette();
  if (colors.back.isValid()) {
    pal.setColor(QPalette::Window, colors.back);
    // Without auto-fill the Window colour is set but never painted behind the frame.
    frame->setAutoFillBackground(true);
  }
  if (colors.caption.isValid()) pal.setColor(QPalette::WindowText, colors.caption);
  if (colors.text.isValid()) pal.setColor(QPalette::Text, colors.text);
  frame->setPalette(pal);
  return frame;
}

QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& placeTw, const FrameColors& colors, const QString& optionName,
                       std::initializer_list<OptionPlace> places,
                       std::span<QRadioButton*> options) {
  // `text` is left invalid here, so the frame's Text role is untouched; that colour goes to each
  // option's WindowText below instead.
  QGroupBox* frame = captionFrame(parent, name, caption, placeTw, {colors.back, colors.caption});
  const QFont optionFont = font(kSansSerif, 9.75);
  std::size_t i = 0;
  for (const OptionPlace& place : places) {
    auto* option = new OptionButton(place.caption, frame);
    // Indices follow the order of `places`, so "opt" with three places gives "opt0", "opt1" and
    // "opt2".
    option->setObjectName(optionName + QString::number(i));
    option->setFont(optionFont);
    if (colors.text.isValid()) {
      QPalette pal = option->palette();
      pal.setColor(QPalette::WindowText, colors.text);
      option->setPalette(pal);
    }
    option->move(pointTw(place.atTw.x(), place.atTw.y()));
    if (place.sizeTw.isEmpty()) {
      // Width comes from sizeHint, which is already in pixels; only the fixed height is converted
      // from 255 twips.
      option->resize(option->sizeHint().width(), px(255));
    } else {
      option->resize(sizeTw(place.sizeTw.width(), place.sizeTw.height()));
    }
    // `options` must have a slot for each entry in `places`, since `i` counts up once per place.
    options[i++] = option;
  }
  return frame;
}

}  // namespace ui
