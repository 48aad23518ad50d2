// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/game_table.h"
#include "app/game_window.h"
#include "app/menu_window.h"
#include "support/fake_platform.h"
#include "support/scripted_random.h"

namespace testing_support {

// A program folder holding every sound, the games registered and the menu loaded, with the
// fake platform installed; each case leaves the program as the next one expects to find it.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens a game by its menu button; null when the window is not of that class.
  template <class Window = app::GameWindow>
  Window* open(const app::GameEntry& game) {
    menu->OpenGame(game);
    return qobject_cast<Window*>(menu->currentGame());
  }
  app::GameWindow* current() const { return qobject_cast<app::GameWindow*>(menu->currentGame()); }
  // The text of the open window's message label.
  QString message() const;
  // Chooses a two-sided game's players, difficulty and first player, as its options dialog
  // would, then starts a new game, stopping one that runs; the log starts with New Game.
  void newGame(app::GameWindow* window, int players, int difficulty, int first);
  // Leaves the open window, by Stop first when a game runs, and lets it go.
  void leave();
  static void flushDeletes();

  QTemporaryDir dir;
  FakePlatform fake;
  ScriptedRandom random{};
  std::unique_ptr<app::frmMenu> menu;
};

}  // namespace testing_support
