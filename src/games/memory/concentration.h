// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace app {
class Random;
}

namespace games {

// A card of the pack by its number 1..52: rank 1..13 (1 ace, 11 jack, 12 queen, 13 king) and
// suit 0 spades, 1 diamonds, 2 clubs, 3 hearts. Numbers 1..26 run through the ranks in spades
// and diamonds by pairs (1 and 2 the aces), 27..52 the same in clubs and hearts, so that the
// first n cards of any even n hold every rank in play at least twice.
struct ConcCard {
  int rank;
  int suit;
  bool operator==(const ConcCard&) const = default;
};
ConcCard ConcCardOf(int c);

// A number of cards a table can be dealt with: even, 2..52 (an odd count would leave a card
// that can never pair).
int MendConcCards(int cards);

// Where the cards lie: rows of thirteen across the screen, each card (screen width - 240) / 13
// twips wide and 975 high, the first at (120, 120).
struct ConcTable {
  static constexpr int kMargin = 120;
  static constexpr int kColumns = 13;
  static constexpr int kRows = 4;
  static constexpr int kCardHeight = 975;

  explicit ConcTable(int screenWidthTw) : cardWidth((screenWidthTw - 2.0 * kMargin) / kColumns) {}

  // The table position 1..52 under a point (twips), or 0 off the table.
  int PositionAt(int xTw, int yTw) const;
  // The left edge of position p, rounded to a whole twip.
  int LeftTw(int p) const;
  int TopTw(int p) const { return kMargin + (p - 1) / kColumns * kCardHeight; }

  double cardWidth;
};

// One game of Concentration: the dealt table, the picks of the turn, the players' pairs.
// Positions count from 1.
class Concentration {
 public:
  static constexpr int kCards = 52;

  // What one pick did.
  enum class Pick {
    Ignored,  // no game, or nothing to pick there
    First,    // the first card of a turn is up
    Pair,     // a pair: both leave the table and the same player goes on
    Miss,     // no pair: both go face down and the turn passes
    Cleared,  // the last pair: the game is over
  };

  // Deals `cards` (even, 2..52) face down for `players` (1 or 2). Draws, in order: the
  // shuffle, the back colour, the hatch.
  void NewGame(int cards, int players, app::Random& random);
  // Turns up the card at position p (1..52) and settles the turn when it is the second.
  Pick PickCard(int p);
  void Stop() { playing_ = false; }

  bool Playing() const { return playing_; }
  int Players() const { return players_; }
  int Cards() const { return cards_; }
  int CardNumber(int p) const { return deck_[std::size_t(p)]; }
  ConcCard CardAt(int p) const { return ConcCardOf(deck_[std::size_t(p)]); }
  // Whether a card lies at p (face down, or face up awaiting its partner).
  bool CardThere(int p) const { return p >= 1 && p <= cards_ && !gone_[std::size_t(p)]; }
  bool Pickable(int p) const { return p >= 1 && p <= kCards && !taken_[std::size_t(p)]; }
  // 1 before the first pick of a turn, 2 before the second.
  int PickSlot() const { return pickSlot_; }
  // The positions picked first and second in the turn (slot 1, 2).
  int Picked(int slot) const { return picks_[std::size_t(slot)]; }
  int CurrentPlayer() const { return currentPlayer_; }
  int Matches(int player) const { return matches_[std::size_t(player)]; }
  int CardsLeft() const { return cardsLeft_; }
  int CardClicks() const { return cardClicks_; }
  // The look of every back this game: a palette colour (12, 9, 10, 13 or 14) and a hatch
  // (4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross).
  int BackColor() const { return backColor_; }
  int Hatch() const { return hatch_; }

 private:
  std::array<int, kCards + 1> deck_{};
  std::array<bool, kCards + 1> taken_{};
  std::array<bool, kCards + 1> gone_{};
  std::array<int, 3> picks_{};
  std::array<int, 3> matches_{};
  int cards_ = 0;
  int players_ = 1;
  int pickSlot_ = 1;
  int currentPlayer_ = 1;
  int cardsLeft_ = 0;
  int cardClicks_ = 0;
  int backColor_ = 12;
  int hatch_ = 4;
  bool playing_ = false;
};

}  // namespace games
