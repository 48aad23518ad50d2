// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/button3d.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/controls/svg_picture.h"
#include "ui/palette.h"

namespace ui {

// Strong focus lets both Tab and a click give the button focus, which is what makes the Enter
// handling in keyPressEvent and the focus rectangle in paintEvent apply.
Button3D::Button3D(const QString& caption, QWidget* parent)
    : QAbstractButton(parent), face_(qbColor(7)) {
  setText(caption);
  setFocusPolicy(Qt::StrongFocus);
}

// The picture is only drawn at paint time, through svgPixmap at `size`. An empty resource means no
// picture, and faceLayout then gives the whole face to the caption.
void Button3D::setPicture(const QString& resource, QSize size) {
  picture_ = resource;
  pictureSize_ = size;
  update();
}

void Button3D::setFaceColor(const QColor& color) {
  face_ = color;
  update();
}

// animateClick shows the face held down for a moment before clicked is emitted. A disabled button
// swallows Enter without passing it on. Every other key, Space among them, goes to the base class.
void Button3D::keyPressEvent(QKeyEvent* event) {
  // Enter presses a focused button too, as the classic buttons did.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (isEnabled()) animateClick();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

// The content is the face inside the 3-pixel bevel, shifted one pixel right and down while pressed
// so the face seems to sink. With a picture, the picture and one line of caption are stacked and
// centred vertically. For example, height 40 gives content 34 high from y 3; a 16-pixel picture
// and 15-pixel text make total 31, so top = 3 + 3/2 = 4, the picture sits at y 4 and the text at y
// 20. Without a picture, pictureAt stays unused.
Button3D::FaceLayout Button3D::faceLayout(bool down, const QString& caption) const {
  const QRect content = rect().adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
  if (picture_.isEmpty()) return {content, {}};
  const int textHeight = caption.isEmpty() ? 0 : QFontMetrics(font()).height();
  const int total = pictureSize_.height() + textHeight;
  const int top = content.top() + (content.height() - total) / 2;
  return {QRect(content.left(), top + pictureSize_.height(), content.width(), textHeight),
          QPoint(content.left() + (content.width() - pictureSize_.width()) / 2, top)};
}

bool Button3D::captionFits(const QString& caption) const {
  const QFontMetrics fm(font());
  // Measured on the unpressed layout with the same flags paintEvent uses, so a wrapped caption
  // taller than the one reserved line is reported as not fitting.
  const QRect area = faceLayout(false, caption).text;
  const QRect needed = fm.boundingRect(area, kCaptionFlags, caption);
  // Every line's letters show whole; only the tails below the line may touch the edge.
  return needed.width() <= area.width() && needed.height() <= area.height() + fm.descent();
}

void Button3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  // A checked button is drawn held down, like a pressed one.
  const bool down = isDown() || isChecked();
  const QColor light = Qt::white;
  const QColor shadow = qbColor(8);

  p.fillRect(r, face_);
  // Outer black edge, then a two-pixel bevel: light above and left, shadow below and right,
  // swapped while the button is held down.
  p.setPen(Qt::black);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  const QRect in = r.adjusted(1, 1, -2, -2);
  // Two passes, each one pixel further in, make the two-pixel bevel.
  for (int i = 0; i < 2; ++i) {
    const QRect b = in.adjusted(i, i, -i, -i);
    p.setPen(down ? shadow : light);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(down ? light : shadow);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }

  const QString caption = text();
  const FaceLayout face = faceLayout(down, caption);
  const QRect textRect = face.text;
  if (!picture_.isEmpty()) {
    const QPoint at = face.pictureAt;
    const QPixmap pix = svgPixmap(picture_, pictureSize_, devicePixelRatioF());
    if (isEnabled()) {
      p.drawPixmap(at, pix);
    } else {
      // A disabled picture is dimmed to 40% opacity, and full opacity is restored before the
      // caption is drawn.
      p.setOpacity(0.4);
      p.drawPixmap(at, pix);
      p.setOpacity(1.0);
    }
  }
  if (!caption.isEmpty()) {
    const int flags = kCaptionFlags;
    if (isEnabled()) {
      p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
      p.drawText(textRect, flags, caption);
    } else {
      // A disabled caption looks engraved: a light copy one pixel down and right, with the shadow
      // copy on top.
      p.setPen(light);
      p.drawText(textRect.translated(1, 1), flags, caption);
      p.setPen(shadow);
      p.drawText(textRect, flags, caption);
    }
  }
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Inset four pixels so the focus frame lies inside the bevel; the face colour is handed to the
    // style as the background it is drawn on.
    option.rect = r.adjusted(4, 4, -4, -4);
    option.backgroundColor = face_;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
}

}  // namespace ui
