// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "games/puzzles/twister_puzzle.h"

class QPainter;

// The Twister Puzzle's pictures, drawn from the model alone so that every frame of a turn and
// every repaint come out the same.
namespace games {

// Colour number 1..8 as shown, and as read out in the language in use.
QColor TwistColour(int number);
QString TwistColourName(int number);

// What one drawing of the board shows besides the still pieces.
struct TwistScene {
  bool marks = false;    // the pivot discs, or the turning block and its pivot
  Turn turning{};        // direction 0: no turn in progress
  int angle = 0;         // degrees turned so far
  bool letters = false;  // each piece carries its colour's letter as well
};

// The board on black: the still pieces, then the pivot discs or the turning block.
void DrawTwistBoard(QPainter& painter, const TwisterPuzzle& puzzle, const TwistGeometry& g,
                    const TwistScene& scene);
// The finished pattern on black, each piece with its colour's letter when `letters` is set.
void DrawTwistFinished(QPainter& painter, const TwisterPuzzle& puzzle, const TwistGeometry& g,
                       bool letters = false);

}  // namespace games
