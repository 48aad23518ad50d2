// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_size.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

class FixedSizeGuard : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->minimumSize() == window->maximumSize() &&
          window->windowState().testFlag(Qt::WindowMaximized)) {
        // Undone once the change has been delivered, as a second change within it is lost.
        QTimer::singleShot(0, window, [window] {
          window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void installFixedSizeGuard() {
  static FixedSizeGuard* guard = nullptr;
  if (guard != nullptr) return;
  guard = new FixedSizeGuard;
  guard->setParent(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace ui
