// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "ui/controls/button3d.h"
#include "ui/controls/label.h"

namespace ui {

namespace {

// The room a line of `text` takes, its access-key marker not counted.
QSize lineSize(const QWidget* control, const QString& text) {
  return QFontMetrics(control->font()).size(Qt::TextShowMnemonic, text);
}

// Asks the button's own style where its text goes, with `text` set in the option so the style lays
// out the indicator and padding as it would for that caption; the text fits only when both its
// width and its height fit in that rectangle.
bool fitsButtonContents(const QAbstractButton* button, QStyle::SubElement contents,
                        const QString& text) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = text;
  option.rect = button->rect();
  // A check box's icon takes room in front of its text, so the style is told about it; push and
  // radio buttons are measured without one.
  if (const auto* check = qobject_cast<const QCheckBox*>(button)) option.icon = check->icon();
  const QRect area = button->style()->subElementRect(contents, &option, button);
  const QSize needed = lineSize(button, text);
  return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace

// The first type that matches decides. The program's own label and 3D button measure themselves;
// the Qt controls are measured against their style's text area; anything else is measured against
// its contents rectangle.
bool textFits(const QWidget* control, const QString& text) {
  if (const auto* label = qobject_cast<const Label*>(control)) return label->textFits(text);
  if (const auto* button = qobject_cast<const Button3D*>(control)) return button->captionFits(text);
  if (const auto* push = qobject_cast<const QPushButton*>(control))
    return fitsButtonContents(push, QStyle::SE_PushButtonContents, text);
  if (const auto* radio = qobject_cast<const QRadioButton*>(control))
    return fitsButtonContents(radio, QStyle::SE_RadioButtonContents, text);
  if (const auto* check = qobject_cast<const QCheckBox*>(control))
    return fitsButtonContents(check, QStyle::SE_CheckBoxContents, text);
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
    // The caption sits in the top edge, as far from the right corner as from the left one.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = text;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.rect = frame->rect();
    const QRect place = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    // The label's left offset is taken as the gap on the right too, and clamped at zero. For
    // example, in a frame 200 wide with the label at 8, a caption up to 184 wide fits.
    const int margin = std::max(0, place.left());
    return margin + lineSize(frame, text).width() <= frame->width() - margin;
  }
  if (const auto* list = qobject_cast<const QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // Only the width is checked: the edit field shows a single line.
    return lineSize(list, text).width() <= field.width();
  }
  const QRect area = control->contentsRect();
  // A wrapping label breaks the text within the area's width, so the height decides. The width is
  // still checked, for a single word too wide to break.
  if (const auto* plain = qobject_cast<const QLabel*>(control); plain && plain->wordWrap()) {
    const QRect needed = QFontMetrics(plain->font())
                             .boundingRect(area, int(plain->alignment()) | Qt::TextWordWrap, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
  }
  // Any other control has to hold the text as one unbroken line.
  const QSize needed = lineSize(control, text);
  return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace ui
