// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Tells screen readers what the program's own controls are: its windows as windows, its
// labels as text named by what they show (or by their part in the window while they are
// empty), its pictures as images and its caption-less frames as groups. Call once, after the
// application object exists; calling it again does nothing more.
void installAccessibility();

// Makes a button's access key (Alt and its underlined letter) press the button at once, while
// the key is handled, as a click does. Left to the toolkit, the button is pressed a moment
// later by a timer, and timers also run during a game's pauses: the button would then act in
// the middle of another handler (Exit, say, while the Stop before it still plays its sound)
// instead of after it. Call once, after the application object exists.
void installAccessKeys();

// Draws a ring round the control that has the keyboard focus, black inside white so that it
// stands out from any colour around it, once keys are used in its window; a click in the
// window puts it away, so a mouse player sees every window as before. Call once, after the
// application object exists.
void installFocusMark();

// Whether keys were used in `window` since its last click.
bool keysInUse(const QWidget* window);

// Leaves `widget` out of what screen readers see: a line, frame or picture that only
// decorates, or a caption read with its value.
void markDecoration(QWidget* widget);

}  // namespace ui
