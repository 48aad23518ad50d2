// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/label.h"

#include <QPainter>
#include <QRegularExpression>

#include "ui/accessibility.h"
#include "ui/palette.h"

namespace ui {

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setText(const QString& text) {
  // Setting the same text again neither renames nor repaints. The accessible name joins the lines
  // with single spaces, so "Cards\rLeft" is read as "Cards Left".
  if (text == text_) return;
  text_ = text;
  setAccessibleName(QString(text).replace('\r', ' ').replace('\n', ' ').simplified());
  update();
}

void Label::setCaption(Label* caption) {
  caption_ = caption;
  // The caption label is left out for readers because LabelAccessible reads its text before this
  // label's value. It is held by QPointer, so once it is deleted captionText falls back to the
  // words given.
  if (caption) markDecoration(caption);
}

void Label::setCaption(const QString& words) {
  captionWords_ = words;
}

QString Label::captionText() const {
  return caption_ ? caption_->text() : captionWords_;
}

void Label::setColors(const QColor& back, const QColor& fore) {
  back_ = back;
  fore_ = fore;
  update();
}

void Label::setBackColor(const QColor& back) {
  back_ = back;
  update();
}

void Label::setForeColor(const QColor& fore) {
  fore_ = fore;
  update();
}

void Label::setTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void Label::setBorder(bool border) {
  border_ = border;
  update();
}

void Label::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void Label::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  update();
}

QRect Label::textArea() const {
  return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

int Label::textFlags() const {
  // Vertical alignment is always top, because layLines stacks the lines itself; only the
  // horizontal part of alignment_ is kept.
  return int(alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
         (wordWrap_ ? Qt::TextWordWrap : 0);
}

// Each line is measured in a 10000-pixel-tall box, so only the width decides where it wraps. Its
// height is at least one font line, so an empty line still takes a row. "\r\n" is matched before
// "\r", so "A\r\nB" gives two lines, not three.
std::vector<Label::LinePlace> Label::layLines(const QString& text) const {
  // Each line of the text sits on a line of its own, aligned by itself.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  const QRect r = textArea();
  const QFontMetrics fm(font());
  std::vector<LinePlace> places;
  int y = r.top();
  for (const QString& line : text.split(lineBreak)) {
    const QRect bounds = fm.boundingRect(QRect(r.left(), 0, r.width(), 10000), textFlags(), line);
    const int height = std::max(bounds.height(), fm.height());
    places.push_back({line, QRect(r.left(), y, r.width(), height), bounds.width()});
    y += height;
  }
  return places;
}

bool Label::textFits(const QString& text) const {
  const QRect r = textArea();
  const int descent = QFontMetrics(font()).descent();
  for (const LinePlace& l : layLines(text)) {
    // An empty last line only ends the one above it.
    if (l.line.isEmpty()) continue;
    // Every line's letters show whole; only the tails below the line may touch the edge.
    if (l.widthNeeded > r.width() || l.place.bottom() > r.bottom() + descent) return false;
  }
  return true;
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  // A transparent label skips the fill and leaves what lies behind showing.
  if (!transparent_) p.fillRect(r, back_);
  if (border_) {
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.setPen(fore_);
  p.setFont(font());
  for (const LinePlace& l : layLines(text_)) p.drawText(l.place, textFlags(), l.line);
}

Panel::Panel(QWidget* parent) : QWidget(parent) {}

void Panel::setBackColor(const QColor& back) {
  back_ = back;
  update();
}

// The white rectangle is offset one pixel right and down from the dark one, which gives the etched
// look.
void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(rect(), back_);
  // An etched edge: dark line with a light line just inside it.
  p.setPen(qbColor(8));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(Qt::white);
  p.drawRect(r.adjusted(1, 1, 0, 0));
}

}  // namespace ui
