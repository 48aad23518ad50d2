// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;

namespace app {

class frmMenu;

// The menu's game buttons, by index.
enum class Game {
  AceyDeucey,
  Concentration,
  SimonSays,
  Codebreaker,
  BuildAWall,
  JellyBeans,
  Awari,
  DropFour,
  RowOfFive,
  Reverse,
  Checkers,
  SliderPuzzle,
  TwisterPuzzle,
  StarPuzzle,
  PegPuzzle,
};

// One row per game button of the menu, in button-index order.
struct GameEntry {
  const char* caption;
  const char* windowName;
  int left;  // twips
  int top;   // twips
};

inline constexpr int kGameCount = 15;
extern const std::array<GameEntry, kGameCount> kGameTable;
// Every game button's size, in twips.
inline constexpr int kGameButtonWidthTw = 2055;
inline constexpr int kGameButtonHeightTw = 615;

// The game buttons as the menu reads, column by column from the top, one line each:
// "index|caption|left|top|width|height", in twips. Scripts that click the menu read these.
QStringList GameButtonLines();

// Makes a game's window, ready to show. The window returns to `menu` when it is left.
using GameFactory = std::function<QWidget*(frmMenu& menu)>;

// Games register their windows at start-up; a button with no window is shown disabled.
void RegisterGame(Game game, GameFactory factory);
const GameFactory& GameFactoryAt(int index);
// Forgets every registered window.
void UnregisterGames();

}  // namespace app
