// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "app/random.h"
#include "games/takeaway/take_away.h"

namespace games {

// Jelly Beans: a jar of 15..35 beans; each turn removes 1 up to MaxTake (3..6) of them, and the
// side that takes the last bean loses.
//
// The jar is 5 slots wide and 7 high: slot i (1..35) lies in row (i - 1) / 5 from the bottom
// and column (i - 1) % 5 from the left. The beans fill slots 1..BeansLeft and always leave
// from the highest one.
class JellyBeans : public TakeAwayTurns {
 public:
  static constexpr int kSlots = 35;

  // What a move did, for the window to show.
  struct Move {
    MoveStatus status = MoveStatus::kIgnored;
    std::vector<int> emptied;  // the slots emptied, in the order the beans leave
    bool ended = false;        // the jar is empty and the game is over
    int winner = 0;            // when ended: the side that did not take the last bean
  };

  // Fills the jar afresh: BeansLeft, then MaxTake, then the colour of each bean from slot 1
  // up, one draw each. Against the computer with the computer first, computerToMove() is
  // then true.
  void NewGame(const NewGameChoices& choices, app::Random& random);

  // Removes k beans for the side whose turn it is.
  Move TakeBeans(int k);

  // How many beans the computer takes on its turn; the window announces the count and then
  // plays it with TakeBeans. Needs a running game with beans left. Changes nothing.
  int ComputerMove(app::Random& random) const;

  static int slotRow(int slot) { return (slot - 1) / 5; }
  static int slotColumn(int slot) { return (slot - 1) % 5; }

  int BeansLeft = 0;
  std::array<int, kSlots + 1> BeanColor{};  // by slot, 1..35: colour number 9..14
};

}  // namespace games
