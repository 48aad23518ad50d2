// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

class QWidget;

namespace app {

class frmMenu;

// A game as the menu offers it. Each game declares its own, beside its window; the menu's
// buttons, the window's caption and object name and its help topic all come from here.
struct GameEntry {
  const char* caption;
  const char* windowName;
  int helpContext;
  int left;  // the menu button's place, twips
  int top;   // twips
  // Makes the game's window, ready to show. The window returns to `menu` when it is left.
  QWidget* (*open)(frmMenu& menu);
};

// Every game button's size, in twips.
inline constexpr int kGameButtonWidthTw = 2055;
inline constexpr int kGameButtonHeightTw = 615;

// The game's caption in the language in use: its menu button and its window's title. The
// captions are marked for translation where each game declares its entry.
QString GameCaption(const GameEntry& game);

// The games the menu offers, in button-index order. Set at start-up, before the menu is made.
void UseGames(std::span<const GameEntry* const> games);
std::span<const GameEntry* const> Games();
// The index of `game`'s button, or -1 when the menu does not offer it.
int GameIndex(const GameEntry& game);

// The game buttons as the menu reads, column by column from the top, one line each:
// "index|caption|left|top|width|height", in twips. Scripts that click the menu read these.
QStringList GameButtonLines();
// The games' indexes as their buttons read in the menu, column by column.
std::vector<int> GameReadingOrder();

}  // namespace app
