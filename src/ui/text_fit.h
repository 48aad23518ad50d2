// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ui {

// Whether `text` would show whole in `control`, at its size and font, wrapped (or not) as the
// control draws it: the labels and buttons of the program's own making, and the toolkit's
// push, option and check buttons, captioned frames, lists and plain labels. Words in another
// language run longer than the ones a window was laid out for; this tells which do not fit.
bool textFits(const QWidget* control, const QString& text);

}  // namespace ui
