// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program can do before its first window shows: the yardstick for start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(622, 262);
  window.show();
  return QApplication::exec();
}
