// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/concentration.h"

#include <algorithm>
#include <cmath>

#include "app/random.h"

namespace games {

// Worked through: c = 2 gives rank 1 / 2 + 1 = 1 and suit 1, the ace of diamonds. c = 52 gives
// rank 25 / 2 + 1 = 13 and suit 2 + 25 % 2 = 3, the king of hearts.
ConcCard ConcCardOf(int c) {
  const int rank = (c - 1) % 26 / 2 + 1;
  const int suit = c <= 26 ? (c - 1) % 2 : 2 + (c - 27) % 2;
  return {rank, suit};
}

// An odd card is dropped first, then the count is bounded: 7 becomes 6, 0 or 1 becomes 2, and 60
// becomes 52.
int MendConcCards(int cards) {
  return std::clamp(cards - cards % 2, 2, Concentration::kCards);
}

int ConcTable::PositionAt(int xTw, int yTw) const {
  // With a 9600-twip screen each card is 720 wide. The point (900, 1200) lies in column 780 / 720
  // = 1 and row 1080 / 975 = 1, so it is position 2 + 13 = 15. The min guards against floating
  // rounding just inside the right edge.
  const double right = kMargin + kColumns * cardWidth;
  if (yTw < kMargin || yTw >= kMargin + kRows * kCardHeight || xTw < kMargin || xTw >= right)
    return 0;
  const int column = std::min(int((xTw - kMargin) / cardWidth), kColumns - 1);
  return column + 1 + kColumns * ((yTw - kMargin) / kCardHeight);
}

int ConcTable::LeftTw(int p) const {
  return int(std::lround(kMargin + (p - 1) % kColumns * cardWidth));
}

void Concentration::NewGame(int cards, int players, app::Random& random) {
  cards_ = MendConcCards(cards);
  players_ = players == 2 ? 2 : 1;
  // Every slot starts taken and gone, so positions past the dealt count can never be picked or
  // drawn. The loop then opens only 1..cards_.
  taken_.fill(true);
  gone_.fill(true);
  deck_.fill(0);
  app::Shuffle(cards_, deck_, random);
  for (int p = 1; p <= cards_; ++p) {
    taken_[std::size_t(p)] = false;
    gone_[std::size_t(p)] = false;
  }
  static constexpr int kBackColors[] = {12, 9, 10, 13, 14};
  backColor_ = kBackColors[random.below(5)];
  hatch_ = 4 + random.below(4);
  picks_ = {};
  matches_ = {};
  cardClicks_ = 0;
  cardsLeft_ = cards_;
  currentPlayer_ = 1;
  pickSlot_ = 1;
  playing_ = true;
}

Concentration::Pick Concentration::PickCard(int p) {
  if (!playing_ || !Pickable(p)) return Pick::Ignored;
  // Counts both picks of every turn; the one-player window shows this count as guesses.
  ++cardClicks_;
  if (pickSlot_ == 1) {
    picks_[1] = p;
    taken_[std::size_t(p)] = true;
    pickSlot_ = 2;
    return Pick::First;
  }
  picks_[2] = p;
  pickSlot_ = 1;
  const int first = picks_[1];
  // Only rank decides a pair. The second card is marked taken only on a pair, and on a miss the
  // first card is freed again.
  if (CardAt(first).rank == CardAt(p).rank) {
    cardsLeft_ -= 2;
    taken_[std::size_t(p)] = true;
    gone_[std::size_t(first)] = gone_[std::size_t(p)] = true;
    ++matches_[std::size_t(currentPlayer_)];
    if (cardsLeft_ == 0) {
      playing_ = false;
      return Pick::Cleared;
    }
    return Pick::Pair;
  }
  taken_[std::size_t(first)] = false;
  // 3 - 1 = 2 and 3 - 2 = 1. Only a miss passes the turn.
  if (players_ == 2) currentPlayer_ = 3 - currentPlayer_;
  return Pick::Miss;
}

}  // namespace games
