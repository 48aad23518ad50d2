// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
// The header keeps the connection as an opaque pointer so that it need not include Xlib. This
// casts it back to the Display the calls here expect.
Display* dpy(void* display) {
  return static_cast<Display*>(display);
}
}  // namespace

XInput::XInput() {
  Display* display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  // When a display opens but lacks XTEST, it is closed again and display_ stays null, which ok()
  // then reports as false.
  if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    XCloseDisplay(display);
    display = nullptr;
  }
  display_ = display;
}

XInput::~XInput() {
  if (display_) XCloseDisplay(dpy(display_));
}

void XInput::moveTo(int x, int y) {
  // Screen -1 puts the pointer on its current screen. XSync makes the server handle the motion
  // before moveTo returns.
  XTestFakeMotionEvent(dpy(display_), -1, x, y, CurrentTime);
  XSync(dpy(display_), False);
}

void XInput::click(int x, int y, unsigned button) {
  moveTo(x, y);
  // The pointer is moved first so that the press and release land at (x, y), back to back with no
  // pause.
  XTestFakeButtonEvent(dpy(display_), button, True, CurrentTime);
  XTestFakeButtonEvent(dpy(display_), button, False, CurrentTime);
  XSync(dpy(display_), False);
}

void XInput::key(unsigned long keysym, bool alt) {
  Display* display = dpy(display_);
  const KeyCode code = XKeysymToKeycode(display, keysym);
  // A keysym with no keycode in the current keyboard map sends nothing at all, Alt included.
  if (code == 0) return;
  const KeyCode altCode = XKeysymToKeycode(display, XK_Alt_L);
  // Alt goes down before the key and up after it, so the key arrives with Alt held.
  if (alt) XTestFakeKeyEvent(display, altCode, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (alt) XTestFakeKeyEvent(display, altCode, False, CurrentTime);
  XSync(display, False);
}
