// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/board/checkers.h"

#include <algorithm>
#include <cstdlib>

namespace games {

namespace {

// The crowning moves of the computer's men from row 2, in the order they are tried.
constexpr std::array<std::array<int, 2>, 7> kCrowning{
    {{22, 11}, {22, 13}, {24, 13}, {24, 15}, {26, 15}, {26, 17}, {28, 17}}};

}  // namespace

float Checkers::RandomMoveChanceFor(int difficulty) {
  // An out-of-range difficulty is clamped first: 0 plays as 1 (chance 0.85), and 7 plays as 4
  // (chance 0.0).
  return kRandomMoveChance[std::size_t(std::clamp(difficulty, 1, 4) - 1)];
}

const std::array<Checkers::Placed, 32>& Checkers::StartPosition() {
  static const std::array<Placed, 32> kStart = [] {
    std::array<Placed, 32> start{};
    // The 32 dark squares from row 8 down to row 1. Indices 0..11 (rows 8, 7, 6) get the
    // computer's men, 12..19 (rows 5, 4) stay empty, and 20..31 (rows 3, 2, 1) get the person's
    // men.
    const int order[32] = {82, 84, 86, 88, 71, 73, 75, 77, 62, 64, 66, 68, 51, 53, 55, 57,
                           42, 44, 46, 48, 31, 33, 35, 37, 22, 24, 26, 28, 11, 13, 15, 17};
    for (std::size_t i = 0; i < start.size(); ++i)
      start[i] = {order[i], i < 12 ? kMyMan : i < 20 ? kEmpty : kYourMan};
    return start;
  }();
  return kStart;
}

Checkers::Checkers() {
  // Every index starts off the board, then each of the 64 board squares is marked light. Dark
  // squares only get a code when NewGame places the start position.
  Squares.fill(kOff);
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 8; ++c) set(10 * r + c, kLight);
}

void Checkers::NewGame(const NewGameChoices& choices) {
  startTurns(
      {.players = 1, .difficulty = choices.difficulty, .computerFirst = choices.computerFirst});
  RandomMoveChance = RandomMoveChanceFor(choices.difficulty);
  for (const Placed& p : StartPosition()) set(p.square, p.code);
  // StepOffset is a public field, so each game puts the four directions back.
  StepOffset = {0, -11, -9, 11, 9};
  CapturedByYou = 0;
  CapturedByComputer = 0;
  phase_ = Phase::kChooseChecker;
  from_ = 0;
  computerJumping_ = 0;
  computerTurnOver_ = false;
  pieceNotShown_ = false;
}

Checkers::Validation Checkers::ValidateYourMove(int from, int to, int piece,
                                                bool continuing) const {
  if (at(to) != kEmpty) return {};
  // For a man the difference is signed, so only upward moves (towards row 8) come out positive. A
  // king uses the distance in either direction. For example, a man moving 22→33 gives 11, a simple
  // move, but 33→22 gives -11 and is refused.
  const int d = piece == kYourKing ? std::abs(to - from) : to - from;
  // While a capture goes on, a simple step is refused even when it is legal.
  if (!continuing && (d == 11 || d == 9)) return {.verdict = Verdict::kSimple};
  if (d == 22 || d == 18) {
    // The jumped square is halfway between the two ends: 22→40 jumps 31, and 22→44 jumps 33.
    const int middle = (from + to) / 2;
    if (mine(at(middle))) return {.verdict = Verdict::kCapture, .jumped = middle};
  }
  return {};
}

Checkers::Step Checkers::PlayYourMove(int from, int to, int piece, bool continuing) {
  const Validation v = ValidateYourMove(from, to, piece, continuing);
  if (v.verdict == Verdict::kRefused) return {.from = from, .to = to, .jumped = -1};
  const int arrived = piece == kYourMan && row(to) == 8 ? kYourKing : piece;
  set(to, arrived);
  set(from, kEmpty);
  // Only a simple move passes the turn here. After a capture the person keeps the turn, so Click
  // can ask "Jump Again?", and Answer(false) passes it.
  if (v.verdict == Verdict::kSimple) {
    passTurn();
  } else {
    set(v.jumped, kEmpty);
    if (++CapturedByYou == kPieces) endGame(1);
  }
  return {.from = from, .to = to, .jumped = v.jumped, .piece = arrived};
}

bool Checkers::Safe(int t) const {
  // The squares checked reach from t-11 to t+22, which stays inside the 151 entries for any board
  // square. An off-board neighbour holds kOff and never counts as a threat.
  return !(yours(at(t - 11)) || yours(at(t - 9)) || at(t + 9) == kYourKing ||
           at(t + 11) == kYourKing || (at(t + 22) == kYourKing && at(t + 18) == kYourKing));
}

void Checkers::crownIfLanded(int square) {
  if (row(square) == 1) set(square, kMyKing);
}

Checkers::Reply Checkers::Click(int square) {
  // Clicks are ignored when no game runs, when it is not the person's turn, or while the question
  // waits for Yes or No.
  if (!running || Turn != 1 || asking()) return {};
  // A new click ends the window in which PieceNotShown ends the game at once.
  computerTurnOver_ = false;
  // An out-of-range number is refused before at() would index Squares with it.
  if (square < 0 || square >= int(Squares.size())) return refuse();
  if (phase_ == Phase::kChooseChecker) {
    if (!yours(at(square))) return refuse();
    from_ = square;
    moving_ = at(square);
    phase_ = Phase::kChooseTarget;
    return {.outcome = Outcome::kChose, .step = {.from = square, .piece = moving_}};
  }
  // The second click: the chosen checker is moved from where it stands. While continuing, only a
  // capture is taken.
  const Step step = PlayYourMove(from_, square, moving_, continuing());
  if (step.jumped < 0) return refuse();
  moving_ = step.piece;
  if (step.jumped == 0) {
    phase_ = Phase::kChooseChecker;
    return {.outcome = Outcome::kMoved, .step = step};
  }
  // The twelfth capture has ended the game, so no question is asked.
  if (!running) return {.outcome = Outcome::kEnded, .step = step};
  from_ = square;
  phase_ = Phase::kAsking;
  return {.outcome = Outcome::kAsks, .step = step};
}

Checkers::Reply Checkers::refuse() {
  // Refused while going on, the question comes again; otherwise nothing stays chosen.
  phase_ = continuing() ? Phase::kAsking : Phase::kChooseChecker;
  return {.outcome = Outcome::kRefused};
}

Checkers::Reply Checkers::Answer(bool yes) {
  if (!running || !asking()) return {};
  computerTurnOver_ = false;
  if (yes) {
    phase_ = Phase::kChooseNextJump;
    return {.outcome = Outcome::kChose, .step = {.from = from_, .piece = moving_}};
  }
  phase_ = Phase::kChooseChecker;
  // No: the move ends and the turn passes. The reply carries no step, because the capture was
  // already shown.
  passTurn();
  return {.outcome = Outcome::kMoved};
}

int Checkers::nextCapture(int from) const {
  // Going on from where it landed, a man (and a king, in any direction) takes whatever of the
  // person's it finds; a man just crowned goes on as a king.
  const int directions = at(from) == kMyKing ? 4 : 2;
  for (int d = 1; d <= directions; ++d) {
    const int step = StepOffset[std::size_t(d)];
    const int beyond = from + 2 * step;
    // The landing square must lie between 11 and 88. Inside that span an off-board index holds
    // kOff, which is never empty, so no further test is needed.
    if (beyond < kFirstSquare || beyond > kLastSquare) continue;
    if (yours(at(from + step)) && at(beyond) == kEmpty) return d;
  }
  return 0;
}

int Checkers::randomMove(app::Random& random) const {
  // At most kRandomTries squares are drawn, and only those holding a computer piece are tried. The
  // first empty neighbour in direction order is taken. When every try misses, 0 comes back, which
  // PlayComputerStep treats as giving up.
  for (int attempt = 0; attempt < kRandomTries; ++attempt) {
    const int s = random.below(88) + 1;
    if (!mine(at(s))) continue;
    const int directions = at(s) == kMyKing ? 4 : 2;
    for (int k = 1; k <= directions; ++k) {
      const int t = s + StepOffset[std::size_t(k)];
      if (t > 10 && t < 89 && at(t) == kEmpty) return 100 * s + t;
    }
  }
  return 0;
}

int Checkers::ChooseComputerStep(app::Random& random) const {
  if (computerJumping_ != 0) {
    const int from = computerJumping_;
    // PlayComputerStep sets computerJumping_ only when nextCapture found a direction, so this
    // always lands two steps away.
    return 100 * from + from + 2 * StepOffset[std::size_t(nextCapture(from))];
  }
  // Stored as 100 × square + 20 + direction, as the moves are written down elsewhere.
  std::array<int, kSafeMoveRoom> safeMoves{};
  int safeCount = 0;
  // The random branch is decided before any scan, from a fresh draw.
  if (RandomMoveChance > float(random.next())) return randomMove(random);
  // Squares are scanned from 88 down to 11, and the first capture met is returned at once.
  for (int o = kLastSquare; o >= kFirstSquare; --o) {
    if (!mine(at(o))) continue;
    const int directions = at(o) == kMyKing ? 4 : 2;
    for (int k = 1; k <= directions; ++k) {
      const int step = StepOffset[std::size_t(k)];
      const int t = o + step;
      // A piece whose next direction leaves the board tries no further one: so a king on
      // the bottom row never moves up by this scan.
      if (t < kFirstSquare || t > kLastSquare) break;
      // A person's man can be taken only in directions 1 and 2 (downward). A person's king can be
      // taken in any direction the piece scans.
      const bool takeable = (at(t) == kYourMan && k <= 2) || at(t) == kYourKing;
      if (takeable && at(t + step) == kEmpty) return 100 * o + t + step;
      if (at(t) == kEmpty && Safe(t)) {
        // Past ten, each further safe move takes the last place.
        safeMoves[std::size_t(std::min(safeCount, kSafeMoveRoom - 1))] = 100 * o + 20 + k;
        safeCount = std::min(safeCount + 1, kSafeMoveRoom);
      }
    }
  }
  // Crowning moves are tried only when no capture was found, and ahead of the stored safe moves.
  for (const auto& [from, to] : kCrowning)
    if (at(from) == kMyMan && at(to) == kEmpty) return 100 * from + to;
  if (safeCount > 0) {
    const int move = safeMoves[std::size_t(random.below(safeCount))];
    const int o = move / 100;
    return 100 * o + o + StepOffset[std::size_t(move - 100 * o - 20)];
  }
  return randomMove(random);
}

Checkers::Step Checkers::PlayComputerStep(int move) {
  computerJumping_ = 0;
  // A move of 0 means the computer gives up. The turn is handed back with the game already ended.
  if (move == 0) {
    endGame(kGaveUp);
    Turn = 1;
    return {};
  }
  const int from = move / 100;
  const int to = move % 100;
  // Simple steps are 9 or 11 squares apart, so anything longer is a jump. For example, 62→40 gives
  // 22, so square 51 is taken.
  const int jumped = std::abs(to - from) > 11 ? (from + to) / 2 : 0;
  set(to, at(from));
  set(from, kEmpty);
  if (jumped != 0) set(jumped, kEmpty);
  crownIfLanded(to);
  const Step step{.from = from, .to = to, .jumped = jumped, .piece = at(to)};
  // The twelfth capture ends the game at once, even if the piece could capture again.
  if (jumped != 0 && ++CapturedByComputer == kPieces) {
    endGame(2);
  } else if (jumped != 0 && nextCapture(to) != 0) {
    // The turn stays with the computer, and ChooseComputerStep reads this square for the next
    // capture.
    computerJumping_ = to;
    return step;
  }
  Turn = 1;
  computerTurnOver_ = true;
  // A piece that failed to show during this turn ends the game now, once the turn is over.
  if (pieceNotShown_ && running) endGame(kConfused);
  return step;
}

std::vector<Checkers::Step> Checkers::ComputerMove(app::Random& random) {
  std::vector<Step> steps;
  // Steps are chosen and played until the capturing piece can go no further. A give-up step has
  // from 0 and is not kept.
  do {
    const Step step = PlayComputerStep(ChooseComputerStep(random));
    if (step.from != 0) steps.push_back(step);
  } while (computerJumping_ != 0);
  return steps;
}

void Checkers::PieceNotShown() {
  // The flag stays set until NewGame clears it.
  pieceNotShown_ = true;
  // The computer's last step is shown once its turn is over.
  if (computerTurnOver_ && running) endGame(kConfused);
}

}  // namespace games
