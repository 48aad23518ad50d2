// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/awari.h"

namespace games {

int Awari::DealFor(double draw) {
  static constexpr std::array<int, 11> kSeeds{0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5};
  // The draw picks one of ten slots, clamped to 1..10 so that a draw of 1 or below 0 still lands
  // inside; a draw of 0.25 gives x = 3, and kSeeds[3] = 2. Index 0 is never read.
  const int x = static_cast<int>(draw * 10) + 1;
  return kSeeds[static_cast<std::size_t>(x < 1 ? 1 : x > 10 ? 10 : x)];
}

void Awari::Clear() {
  Seeds.fill(0);
  Captured.fill(0);
}

void Awari::NewGame(const NewGameChoices& choices, app::Random& random) {
  Clear();
  startTurns(choices);
  for (std::size_t j = 1; j <= 6; ++j) {
    const auto seeds = static_cast<std::int16_t>(DealFor(random.next()));
    Seeds[j] = seeds;
    // Pit j and pit j + 6 share one draw, so both sides start with the same pits.
    Seeds[j + 6] = seeds;
  }
}

int Awari::seedsOn(int side) const {
  // Side 2 owns pits 1..6; any other side is counted over 7..12.
  const int first = side == 2 ? 1 : 7;
  int seeds = 0;
  for (int pit = first; pit < first + 6; ++pit) seeds += Seeds[std::size_t(pit)];
  return seeds;
}

Awari::Sowing Awari::Sow(int n) {
  Sowing sowing{.origin = n, .seeds = Seeds[std::size_t(n)]};
  // The origin is emptied first, so a sowing of twelve or more feeds it again.
  Seeds[std::size_t(n)] = 0;
  int pit = n;
  for (int i = 0; i < sowing.seeds; ++i) {
    pit = Next(pit);
    ++Seeds[std::size_t(pit)];
  }
  sowing.last = pit;
  // The capture test looks at the facing pit wherever the last seed lands, even on the mover's own
  // side. Three seeds from pit 11 feed 12, 1 and 2; pit 2 faces 11, just emptied, so pit 2's seeds
  // are captured.
  if (sowing.seeds > 0 && Seeds[std::size_t(Facing(pit))] == 0) {
    sowing.captured = Seeds[std::size_t(pit)];
    Captured[std::size_t(Turn)] =
        static_cast<std::int16_t>(Captured[std::size_t(Turn)] + sowing.captured);
    Seeds[std::size_t(pit)] = 0;
  }
  return sowing;
}

bool Awari::Play(int n, Sowing* sowing) {
  if (!running || n < 1 || n > kPits || Owner(n) != Turn || Seeds[std::size_t(n)] == 0)
    return false;
  const Sowing done = Sow(n);
  if (sowing != nullptr) *sowing = done;
  if (CheckEnd()) {
    endGame(Leader());
  } else {
    passTurn();
  }
  return true;
}

int Awari::Leader() const {
  if (Captured[1] == Captured[2]) return kDraw;
  return Captured[1] > Captured[2] ? 1 : 2;
}

int Awari::ChooseComputerPit(app::Random& random) const {
  if (seedsOn(2) == 0) return 0;
  if (RandomMoveChance > static_cast<float>(random.next())) return RandomPit(random);
  const int best = BestCapturePit();
  return best != 0 ? best : RandomPit(random);
}

int Awari::RandomPit(app::Random& random) const {
  if (seedsOn(2) == 0) return 0;
  // This ends only because the check above makes sure side 2 still has seeds somewhere in pits
  // 1..6.
  for (;;) {
    const int pit = random.below(6) + 1;
    if (Seeds[std::size_t(pit)] > 0) return pit;
  }
}

int Awari::BestCapturePit() const {
  int best = 0;
  int bestCapture = 0;
  for (int pit = 1; pit <= 6; ++pit) {
    if (Seeds[std::size_t(pit)] == 0) continue;
    // The sowing is tried on a copy, so this board is left unchanged. The strict comparison keeps
    // the lower pit when captures tie.
    Awari copy = *this;
    copy.Turn = 2;
    const int captured = copy.Sow(pit).captured;
    if (captured > bestCapture) {
      best = pit;
      bestCapture = captured;
    }
  }
  return best;
}

}  // namespace games
