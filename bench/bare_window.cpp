// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program with the menu's controls can do before its first window shows: the
// yardstick for start-up. A window of the menu's size with fifteen push buttons where the
// menu has its game buttons, in its colours; no pictures, fonts of its own or settings.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(622, 262);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  // Three columns of five, 137 x 41 pixels each, as the menu lays out its games.
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 5; ++row) {
      auto* button = new QPushButton(QStringLiteral("Game %1").arg(column * 5 + row + 1), &window);
      button->setGeometry(192 + 144 * column, 16 + 48 * row, 137, 41);
    }
  }
  window.show();
  return QApplication::exec();
}
