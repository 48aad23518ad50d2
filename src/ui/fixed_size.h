// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Keeps every fixed-size window of the program at its size: a request to maximise one (from a
// title bar drawn by the toolkit itself, which offers the button to every window, as on
// Wayland compositors that leave decorations to the program) is undone at once.
void installFixedSizeGuard();

}  // namespace ui
