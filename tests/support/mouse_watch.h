// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace testing_support {

// Counts the mouse presses, releases and double clicks any object of the program receives
// while it lives: a game said to be played by keys alone leaves it at 0.
class MouseWatch : public QObject {
 public:
  MouseWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~MouseWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  int clicks() const { return clicks_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    clicks_ += t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
               t == QEvent::MouseButtonDblClick;
    return QObject::eventFilter(watched, event);
  }

 private:
  int clicks_ = 0;
};

}  // namespace testing_support
