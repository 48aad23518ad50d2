// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace app {

const std::array<GameEntry, kGameCount> kGameTable = {{
    {"Acey Deucey", "frmAcey", 7200, 3120},
    {"Concentration", "frmConc", 2880, 240},
    {"Simon Says", "frmSimon", 2880, 960},
    {"Codebreaker", "frmCode", 2880, 1680},
    {"Build a Wall", "frmWall", 2880, 2400},
    {"Jelly Beans", "frmBeans", 2880, 3120},
    {"Awari", "frmAwari", 5040, 240},
    {"Drop Four", "frmFour", 5040, 960},
    {"Row of Five", "frmFive", 5040, 1680},
    {"Reverse", "frmRev", 5040, 2400},
    {"Checkers", "frmCheck", 5040, 3120},
    {"Slider Puzzle", "frmSPuz", 7200, 240},
    {"Twister Puzzle", "frmTwist", 7200, 960},
    {"Star Puzzle", "frmstar", 7200, 1680},
    {"Peg Puzzle", "frmPeg", 7200, 2400},
}};

QStringList GameButtonLines() {
  std::array<int, kGameCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [](int a, int b) {
    const GameEntry& x = kGameTable[std::size_t(a)];
    const GameEntry& y = kGameTable[std::size_t(b)];
    return std::pair{x.left, x.top} < std::pair{y.left, y.top};
  });
  QStringList lines;
  for (int i : order) {
    const GameEntry& game = kGameTable[std::size_t(i)];
    lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(i)
                 .arg(QString::fromUtf8(game.caption))
                 .arg(game.left)
                 .arg(game.top)
                 .arg(kGameButtonWidthTw)
                 .arg(kGameButtonHeightTw);
  }
  return lines;
}

namespace {
std::array<GameFactory, kGameCount>& factories() {
  static std::array<GameFactory, kGameCount> table;
  return table;
}
}  // namespace

void RegisterGame(Game game, GameFactory factory) {
  factories().at(static_cast<std::size_t>(game)) = std::move(factory);
}

void UnregisterGames() {
  factories().fill({});
}

const GameFactory& GameFactoryAt(int index) {
  return factories().at(static_cast<std::size_t>(index));
}

}  // namespace app
