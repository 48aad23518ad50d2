// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "app/random.h"
#include "games/two_sided.h"

namespace games {

// Awari: a move takes every seed out of one of the mover's pits and drops them one by one into
// the pits that follow; when the last seed falls opposite an empty pit, the mover captures
// the pit it fell in. The game ends when the side to move has no seeds on its own side, and
// the side that captured more wins; seeds left on the board count for nobody.
//
// Pits are 1..12 in sowing order: 1..6 down the right-hand column (side 2, the computer or
// Player 2), 7..12 up the left-hand column (side 1, you or Player 1). Pit n faces 13 − n.
class Awari : public TwoSidedTurns {
 public:
  static constexpr int kPits = 12;
  // GameResult of a game that ended with equal captures.
  static constexpr int kDraw = -1;

  // What one sowing did; the pits it fed follow `origin` in order, wrapping after 12.
  struct Sowing {
    int origin = 0;
    int seeds = 0;     // taken out of the origin
    int last = 0;      // the pit of the last seed
    int captured = 0;  // taken from `last` by the mover, 0 when nothing was captured
    bool operator==(const Sowing&) const = default;
  };

  static constexpr int Next(int pit) { return pit % kPits + 1; }
  static constexpr int Facing(int pit) { return kPits + 1 - pit; }
  // The side whose pit this is.
  static constexpr int Owner(int pit) { return pit <= 6 ? 2 : 1; }
  // Seeds dealt to a pit for a draw in [0, 1): 1, 2, 3, 4 or 5 with chances 10, 20, 30, 30
  // and 10 percent.
  static int DealFor(double draw);

  // An empty board and no captures.
  void Clear();
  // The turns of a new game and the deal: one draw for each of pits 1..6, the same number of
  // seeds going to the pit six further on, so that both sides start alike.
  void NewGame(const NewGameChoices& choices, app::Random& random);

  int seedsOn(int side) const;

  // Sows pit n for side Turn, capturing for it when the last seed falls opposite an empty pit,
  // wherever that is. Takes any non-empty pit; the rules of whose pit it may be are Play's.
  Sowing Sow(int n);
  // Whether the side to move after the mover, side Turn, has no seeds left.
  bool CheckEnd() const { return seedsOn(3 - Turn) == 0; }
  // A move of side Turn from pit n: refused (nothing changes) for the other side's pit or an
  // empty one; otherwise sown, and then the game ends with the larger capture or the turn
  // passes.
  bool Play(int n, Sowing* sowing = nullptr);
  // 1 or 2, the side that captured more, or kDraw.
  int Leader() const;

  // The computer's pit for side 2: one draw decides, with chance RandomMoveChance, a random
  // pit; otherwise the pit whose sowing captures most, the lower on a tie, or a random pit
  // when none captures. Changes nothing. 0 only when side 2 has no seeds.
  int ChooseComputerPit(app::Random& random) const;
  // Pits of side 2 drawn alike until one holds seeds.
  int RandomPit(app::Random& random) const;
  // Side 2's pit whose sowing captures most, 0 when none captures.
  int BestCapturePit() const;

  std::array<std::int16_t, kPits + 1> Seeds{};  // by pit 1..12
  std::array<std::int16_t, 3> Captured{};       // by side 1 and 2
};

}  // namespace games
