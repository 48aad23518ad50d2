// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_table.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace app {

namespace {
// The span is kept, not its elements: the array behind it must outlive every call below. It is
// empty until UseGames is called.
std::span<const GameEntry* const> games_;
}  // namespace

void UseGames(std::span<const GameEntry* const> games) {
  games_ = games;
}

std::span<const GameEntry* const> Games() {
  return games_;
}

// Compares addresses, so only an entry from the registered array is found; a copy of one gives -1.
int GameIndex(const GameEntry& game) {
  const auto found = std::find(games_.begin(), games_.end(), &game);
  return found == games_.end() ? -1 : int(found - games_.begin());
}

// Sorted stably by (left, top): column by column, each from the top, with ties kept in index
// order. Example: buttons at (120, 960), (120, 240) and (2400, 240) read 1, 0, 2.
std::vector<int> GameReadingOrder() {
  std::vector<int> order(games_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [](int a, int b) {
    const GameEntry& x = *games_[std::size_t(a)];
    const GameEntry& y = *games_[std::size_t(b)];
    return std::pair{x.left, x.top} < std::pair{y.left, y.top};
  });
  return order;
}

QString GameCaption(const GameEntry& game) {
  return QCoreApplication::translate("app::GameEntry", game.caption);
}

QStringList GameButtonLines() {
  QStringList lines;
  for (int i : GameReadingOrder()) {
    const GameEntry& game = *games_[std::size_t(i)];
    // The caption is written as declared, untranslated, so the line is the same whichever language
    // is in use.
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

}  // namespace app
