// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Does once, out of sight, the slow first-time work of drawing a window: opening the fonts,
// the picture renderer's first gradients and the style's first controls. Meant for a moment
// when the program waits for input, so the first game window draws as soon as the later ones.
// Later calls return at once.
void warmUp();

}  // namespace ui
