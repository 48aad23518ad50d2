// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <cassert>

namespace ui {
namespace {
// Set only by setPlatform and never owned here; null until then.
Platform* current = nullptr;
}

Platform& platform() {
  assert(current != nullptr && "no platform installed");
  return *current;
}

void setPlatform(Platform* platform) {
  current = platform;
}

void centreOnScreen(QWidget* window) {
  // A window with no screen is left where it is.
  if (const QScreen* screen = window->screen()) {
    const QRect area = screen->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
  }
}

void addHelpKey(QWidget* widget, int context) {
  // The shortcut is a child of the widget, so it goes when the widget does.
  new QShortcut(QKeySequence::HelpContents, widget, widget,
                [widget, context] { platform().showHelp(widget, context); });
}

}  // namespace ui
