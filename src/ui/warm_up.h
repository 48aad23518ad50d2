// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Does once, out of sight, the slow first-time work of drawing a window: opening the fonts and
// the picture renderer's first gradients. Meant for a moment when the program waits for input,
// so the first game window draws as soon as the later ones. Later calls return at once.
void warmUp();

}  // namespace ui
