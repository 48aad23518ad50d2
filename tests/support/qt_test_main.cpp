// SPDX-License-Identifier: GPL-3.0-or-later
// Runs GoogleTest inside a QApplication, so window tests can create widgets and send them
// clicks and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstring>

#include "app/app_path.h"

namespace {

// Leaves the application as the next case expects it, whatever order the cases run in. A case
// that ends the program (the menu's Exit) makes every later event loop, a dialog's or a
// pause's, return at once until the application's own loop has run again; a short run of it
// also delivers whatever a case left posted.
class FreshApplication : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The words the tests expect are the program's own English, whatever the machine speaks.
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trovalo"));
  // The build puts the sounds and the help file here, as beside the installed program.
  app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshApplication);
  return RUN_ALL_TESTS();
}
