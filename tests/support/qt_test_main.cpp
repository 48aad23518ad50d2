// SPDX-License-Identifier: GPL-3.0-or-later
// Runs GoogleTest inside a QApplication, so window tests can create widgets and send them
// clicks and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "app/app_path.h"

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trovalo"));
  // The build puts the sounds and the help file here, as beside the installed program.
  app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
  return RUN_ALL_TESTS();
}
