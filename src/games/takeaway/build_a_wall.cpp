// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/build_a_wall.h"

namespace games {

void BuildAWall::NewGame(const NewGameChoices& choices, app::Random& random) {
  BlockColor = random.below(6) + 9;
  picture = random.below(kPictures);
  for (auto& column : WallCells) column.fill(0);
  BlocksToAdd = random.below(26) + 15;
  const int maxTake = random.below(5) + 3;
  app::Shuffle(kCells, BuildOrder, random);
  for (int i = 1; i <= kCells - BlocksToAdd; ++i) build(BuildOrder[i]);
  BlocksAdded = 0;
  startTurns(choices, maxTake);
}

BuildAWall::Move BuildAWall::AddBlocks(int k) {
  Move move;
  move.status = check(k, blocksLeft());
  if (move.status != MoveStatus::kPlayed) return move;
  for (int i = 0; i < k; ++i) {
    ++BlocksAdded;
    const int cell = BuildOrder[kCells - BlocksToAdd + BlocksAdded];
    build(cell);
    move.cells.push_back(cell);
  }
  // The side that adds the last block wins.
  passTurn(blocksLeft(), true);
  move.ended = !running;
  move.winner = winner();
  return move;
}

int BuildAWall::ComputerMove(app::Random& random) const {
  // Adding d leaves a multiple of MaxTake + 1, from which the opponent cannot complete the
  // wall against correct play; d is MaxTake + 1 when no such move exists.
  const int left = blocksLeft();
  const int d = (left - 1) % (MaxTake + 1) + 1;
  return computerCount(d, left, random);
}

void BuildAWall::build(int k) {
  const Cell cell = cellAt(k);
  WallCells[cell.column][cell.row] = 1;
}

}  // namespace games
