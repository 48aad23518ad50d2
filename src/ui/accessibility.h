// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

}  // namespace ui
