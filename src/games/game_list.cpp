// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/game_list.h"

#include <array>

#include "games/board/checkers_window.h"
#include "games/board/drop_four_window.h"
#include "games/board/reverse_window.h"
#include "games/board/row_of_five_window.h"
#include "games/deduction/acey_deucey_window.h"
#include "games/deduction/codebreaker_window.h"
#include "games/memory/concentration_window.h"
#include "games/memory/simon_says_window.h"
#include "games/puzzles/peg_puzzle_window.h"
#include "games/puzzles/slider_puzzle_window.h"
#include "games/puzzles/star_puzzle_window.h"
#include "games/puzzles/twister_puzzle_window.h"
#include "games/takeaway/awari_window.h"
#include "games/takeaway/build_a_wall_window.h"
#include "games/takeaway/jelly_beans_window.h"

namespace games {

namespace {

// A button's index is its place here; the settings and scripts know the games by it.
const std::array kGames{
    &kAceyDeuceyGame, &kConcentrationGame, &kSimonSaysGame,     &kCodebreakerGame, &kBuildAWallGame,
    &kJellyBeansGame, &kAwariGame,         &kDropFourGame,      &kRowOfFiveGame,   &kReverseGame,
    &kCheckersGame,   &kSliderPuzzleGame,  &kTwisterPuzzleGame, &kStarPuzzleGame,  &kPegPuzzleGame,
};

}  // namespace

// Hands the fifteen games to the app in the fixed order of kGames. Because buttons, settings and
// scripts know a game only by its index in that list, a new game added at the end leaves every
// other index as it was. Inserting a game or reordering the list shifts the indices that follow
// and changes which game a stored index names.
void RegisterGames() {
  app::UseGames(kGames);
}

}  // namespace games
