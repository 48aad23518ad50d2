// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pointer and keyboard input sent through the display server, as a real mouse and keyboard
// send it. Kept apart from the toolkit's headers, which clash with the display's.
class XInput {
 public:
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  // False when there is no display or it lacks the XTEST extension.
  bool ok() const { return display_ != nullptr; }

  void moveTo(int x, int y);
  void click(int x, int y, unsigned button);
  // A key by its symbol (X11/keysym.h), with Alt held if asked.
  void key(unsigned long keysym, bool alt);

 private:
  void* display_ = nullptr;
};
