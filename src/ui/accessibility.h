// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Tells screen readers what the program's own controls are: its windows as windows, its
// labels as text named by what they show (or by their part in the window while they are
// empty), its pictures as images and its caption-less frames as groups. Call once, after the
// application object exists; calling it again does nothing more.
void installAccessibility();

}  // namespace ui
