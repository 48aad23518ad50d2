// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "app/game_table.h"

class QAction;
class QMenu;

namespace ui {
class Button3D;
class SvgPicture;
}  // namespace ui

namespace app {

// The first window: fifteen game buttons, help and exit. Its loading is the program's
// start-up; its exit writes the settings and ends the program.
class frmMenu : public QWidget {
  Q_OBJECT
 public:
  explicit frmMenu(QWidget* parent = nullptr);

  // Start-up: fixes the program folder, registers the help file, makes the program folder
  // current, centres the menu, reads the settings and shows the menu.
  void Load(const QString& programFolder);

  // Hides the menu and opens the game of button `index`.
  void OpenGame(int index);
  void OpenGame(const GameEntry& game) { OpenGame(GameIndex(game)); }
  // Shows the menu again after a game window has closed.
  void ReturnFromGame();
  // Hides the menu, writes the settings and ends the program.
  void ExitProgram();

  QWidget* currentGame() const { return game_; }

  std::vector<ui::Button3D*> cmdChoice;  // one a game, in the order of Games()
  ui::Button3D* cmdHelp = nullptr;
  ui::Button3D* cmdExit = nullptr;
  ui::SvgPicture* Image1 = nullptr;

  // The program's own preferences, opened by a right click on the window, the Menu key or
  // Shift+F10: "Sound" (Ctrl+M in every window) and "Shapes as well as colours".
  QMenu* mnuPreferences = nullptr;
  QAction* actSound = nullptr;
  QAction* actShapes = nullptr;
  // "Language": the desktop's ("System"), or one of the program's languages by its own name.
  QMenu* mnuLanguage = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildPreferencesMenu();
  void showPreferencesMenu(const QPoint& globalPos);
  // Puts every word of the window in the language in use.
  void retranslate();
  void chooseLanguage(const QString& code);

  QPointer<QWidget> game_;
  bool exiting_ = false;
  bool warmUpAsked_ = false;
};

}  // namespace app
