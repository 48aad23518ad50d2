// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_size.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

// A title bar that offers maximise to every window cannot change a fixed-size one; a window
// that may grow is left to do so.
TEST(FixedSizeGuard, AFixedSizeWindowComesBackFromMaximised) {
  ui::installFixedSizeGuard();
  QWidget fixed, growing;
  fixed.setFixedSize(200, 100);
  growing.resize(200, 100);
  for (QWidget* window : {&fixed, &growing}) {
    window->show();
    window->setWindowState(Qt::WindowMaximized);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fixed.isMaximized(); }, 10000));
  EXPECT_EQ(fixed.size(), QSize(200, 100));
  QCoreApplication::processEvents();
  EXPECT_TRUE(growing.isMaximized());
}

}  // namespace
