// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/twister_puzzle_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "app/preferences.h"
#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "support/pixels.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/spin_button.h"

namespace {

using games::frmTwist;
using games::Turn;

// The sixteen-piece pattern whose top-left block is one colour: turning it changes nothing.
constexpr int kBlocks = 2;

// Each test drives the window through the shared fixture. Scramble turns are scripted into the
// fixture's `random`, and sounds and waits are read back from `fake.log`. The turn animation is
// stepped by calling Timer2_Timer directly rather than letting Timer2 fire.
class TwisterWindow : public testing_support::GameWindowTest {
 protected:
  // Opens the window at the easiest: five turns to a scramble.
  void open(int size, int pattern) {
    // The settings are written before opening, so the window is built with this size, pattern and
    // difficulty; rows() then reads the resulting grid back.
    app::Settings.TwistSize = std::int16_t(size);
    app::Settings.TwistDiff = 0;
    app::Settings.TwistGame = std::int16_t(pattern);
    window = GameWindowTest::open<frmTwist>(games::kTwisterPuzzleGame);
    ASSERT_TRUE(window);
    // From here on the window draws its scramble from the scripted source, so a test must push
    // enough draws before it clicks Scramble.
    window->useRandom(random);
  }
  // The draws of a scramble's turns, each a pivot then a direction.
  void push(const std::vector<Turn>& turns) {
    // Each turn becomes two draws. The pivot draw sits in the middle of that pivot's 1/pivots
    // share of the unit range, away from both edges: with nine pivots, pivot 4 is sent as 4.5 / 9
    // = 0.5. A positive direction is sent as 0.25 and a negative one as 0.75.
    const int pivots = window->puzzle().Pivots();
    for (const Turn& t : turns) {
      random.push((t.pivot + 0.5) / pivots);
      random.push(t.direction > 0 ? 0.25 : 0.75);
    }
  }
  void scramble(const std::vector<Turn>& turns) {
    push(turns);
    QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
    // The scramble's own sound is cleared, so tests compare only what follows it.
    fake.log.clear();
  }
  // On the sixteen of pattern 2, only the last turn shows: a left turn of pivot 1.
  void scrambleOneTurn() { scramble({{0, 1}, {0, -1}, {0, 1}, {0, 1}, {1, 1}}); }
  // A press inside the puzzle at (x, y) from its pieces' top-left corner.
  void pressAt(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    const auto& g = window->geometry();
    // The press goes to picPuzzle in its own coordinates: the pieces begin at (x0, y0) from the
    // geometry, plus one more pixel on each axis.
    QTest::mousePress(window->picPuzzle, button, {}, QPoint(1 + g.x0 + x, 1 + g.y0 + y));
  }
  // A press at the pivot below row a and right of column b.
  void pressPivot(int a, int b, Qt::MouseButton button = Qt::LeftButton) {
    // The pivot is the corner shared by four pieces, a pieces down and b across. With s = 78,
    // pressPivot(1, 2) presses at (156, 78) from the pieces' corner.
    const int s = window->geometry().s;
    pressAt(b * s, a * s, button);
  }
  // Ticks until no turn is turning; returns the ticks it took.
  int run() {
    // The 1000-tick cap ends the loop if Timer2 never stops, so a stuck animation fails the
    // expectations instead of hanging the test. One turn takes three ticks, and a replay of seven
    // turns takes twenty-one.
    int ticks = 0;
    while (window->Timer2->isActive() && ticks < 1000) {
      window->Timer2_Timer();
      ++ticks;
    }
    return ticks;
  }
  // Reads the model, not the picture: one digit per piece, rows counted from 1 and joined by '/'.
  // The solved four-by-four blocks read "1122/1122/3344/3344".
  QString rows() const {
    QStringList text;
    const auto& p = window->puzzle();
    for (int r = 1; r <= p.Grid().rows; ++r) {
      QString row;
      for (int c = 1; c <= p.Grid().columns; ++c) row += QString::number(p.At(r, c));
      text << row;
    }
    return text.join('/');
  }
  // The colour drawn a few pixels inside the top-left corner of cell (row, column).
  QColor drawnNearCorner(int row, int column) const {
    // Reads the drawn image rather than the model, so it sees each animation frame, which can
    // differ from At() while a turn is under way.
    const auto& g = window->geometry();
    return window->picPuzzle->image().pixelColor(g.x0 + (column - 1) * g.s + 4,
                                                 g.y0 + (row - 1) * g.s + 4);
  }

  // Held as a QPointer, so it reads null once the window is destroyed instead of dangling.
  QPointer<frmTwist> window;
};

// Runs once with each Shapes setting, opening a fresh window each time, so each pass reads the
// preference as it opens.
TEST_F(TwisterWindow, ShapesAsWellAsColoursPutALetterOnEveryPiece) {
  using testing_support::around;
  using testing_support::pixelsOf;
  for (const bool shapes : {false, true}) {
    SCOPED_TRACE(shapes ? "shapes as well" : "colours alone");
    app::Preferences.Shapes = shapes;
    open(3, 3);  // all eight colours
    const games::TwisterPuzzle& puzzle = window->puzzle();
    // Around the middle of each piece, on the board and in the finished picture.
    const auto marked = [&](const QImage& image, const games::TwistGeometry& g, int r, int c,
                            int colour) {
      // Takes a square of side g.s / 8 around the piece's centre, (c − 0.5) pieces in. If fewer
      // than all its pixels carry the piece's own colour, something else is drawn over the piece
      // there.
      const QRect middle = around(QPointF(g.x0 + (c - 0.5) * g.s, g.y0 + (r - 0.5) * g.s), g.s / 8);
      return pixelsOf(image, middle, games::TwistColour(colour)) < middle.width() * middle.height();
    };
    const QImage finished = window->picFinished->image();
    // The finished picture is laid out again at half scale from its own image size, so the centres
    // sampled in it match the smaller drawing.
    const games::TwistGeometry small =
        games::TwistGeometryFor(puzzle.Grid(), finished.width(), finished.height(), 0.5);
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        // A piece should be marked exactly when shapes are on, for each of the sixteen pieces in
        // both pictures.
        EXPECT_EQ(marked(window->picPuzzle->image(), window->geometry(), r, c, puzzle.At(r, c)),
                  shapes)
            << r << "," << c;
        EXPECT_EQ(marked(finished, small, r, c, puzzle.TargetAt(r, c)), shapes) << r << "," << c;
      }
    }
    // Closes this window so the next pass opens a new one with the other setting.
    leave();
  }
}

TEST_F(TwisterWindow, ScrambleOpensPlayWithTheOptionsGreyedOut) {
  open(3, kBlocks);
  EXPECT_EQ(window->geometry().s, 78);
  EXPECT_EQ(rows(), "1122/1122/3344/3344");
  for (ui::Label* label : window->lblMoves) EXPECT_TRUE(label->isHidden());
  push(std::vector<Turn>(5, Turn{4, -1}));  // five quarter turns of the middle block
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  // Every pushed draw is used: two for each of the five turns that difficulty 0 asks for.
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(fake.log, QStringList{"sound space.wav"});
  // Five quarter turns come to one full turn and a quarter, so the middle block ends one quarter
  // turn away from the pattern.
  EXPECT_EQ(rows(), "1122/1312/3424/3344");
  EXPECT_EQ(window->lblMoves[2]->text(), "Left Click-CCW          Right Click-CW");
  for (ui::Label* label : window->lblMoves) EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(window->lblMoves[1]->text(), "0");
  EXPECT_EQ(window->cmdScramble->text(), "&Unscramble Puzzle");
  EXPECT_EQ(window->cmdExit->text(), "&Stop");
  // While the game runs, the options stay on show but are greyed out.
  for (QWidget* w : {static_cast<QWidget*>(window->fraSize), static_cast<QWidget*>(window->fraDiff),
                     static_cast<QWidget*>(window->spnGame)}) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
  }
  EXPECT_TRUE(window->scene().marks) << "the pivot discs show";
  EXPECT_TRUE(window->picPuzzle->accessibleDescription().startsWith(
      "Row 1: light blue, light blue, light red, light red. Row 2: light blue, yellow, "
      "light blue, light red."));
}

TEST_F(TwisterWindow, OneTurnIsDrawnInThreeFramesThenApplied) {
  open(3, kBlocks);
  scrambleOneTurn();
  const QString before = rows();
  pressPivot(1, 2, Qt::RightButton);  // the scrambled block, clockwise
  EXPECT_EQ(fake.log, QStringList{"sound move.wav"});
  // The counter counts the turn as soon as it starts, before any frame is drawn.
  EXPECT_EQ(window->lblMoves[1]->text(), "1");
  EXPECT_TRUE(window->Timer2->isActive());
  EXPECT_EQ(window->Timer2->interval(), 100);
  EXPECT_TRUE(window->picPuzzle->accessibleDescription().endsWith(
      "Turning the block at row 1, column 2 clockwise."));

  // The turning block's outer corner: its own piece at 0 degrees as the turn starts, then the
  // black the turned squares leave behind at 30 and 60, and the bottom-left piece landing there
  // on the third tick. The still piece beside the block stays as it was.
  const QRgb comingIn = games::TwistColour(window->puzzle().At(2, 2)).rgb();
  EXPECT_EQ(drawnNearCorner(1, 2).rgb(), games::TwistColour(window->puzzle().At(1, 2)).rgb());
  const QRgb still = drawnNearCorner(1, 1).rgb();
  // Guards the check below: if the corner already showed the incoming colour, the last frame would
  // prove nothing.
  ASSERT_NE(drawnNearCorner(1, 2).rgb(), comingIn);
  std::vector<QRgb> corner;
  std::vector<int> angles;
  std::vector<QImage> frames{window->picPuzzle->image()};
  for (int tick = 0; tick < 3; ++tick) {
    window->Timer2_Timer();
    frames.push_back(window->picPuzzle->image());
    corner.push_back(drawnNearCorner(1, 2).rgb());
    angles.push_back(window->scene().angle);
    EXPECT_EQ(drawnNearCorner(1, 1).rgb(), still);
    if (tick < 2) {
      EXPECT_EQ(rows(), before) << "not applied before the turn ends";
    }
  }
  EXPECT_EQ(corner, (std::vector<QRgb>{qRgb(0, 0, 0), qRgb(0, 0, 0), comingIn}));
  // The drawn angle steps by −30 per tick for a clockwise turn, and it is back at 0 once the turn
  // is applied on the third tick.
  EXPECT_EQ(angles, (std::vector<int>{-30, -60, 0}));
  // Each frame differs from the one before, so every tick redraws.
  for (std::size_t f = 1; f < frames.size(); ++f) EXPECT_NE(frames[f], frames[f - 1]) << f;
  EXPECT_FALSE(window->Timer2->isActive());
  // This clockwise turn undoes the scramble's only visible turn. The puzzle is solved: tada plays,
  // OK takes Unscramble's place and the pivot marks go.
  EXPECT_EQ(rows(), "1122/1122/3344/3344");
  EXPECT_EQ(fake.log, QStringList({"sound move.wav", "sound tada.wav wait"}));
  EXPECT_TRUE(window->lblMoves[2]->isHidden());
  EXPECT_FALSE(window->lblMoves[1]->isHidden()) << "the count stays";
  EXPECT_TRUE(window->cmdScramble->isHidden());
  EXPECT_FALSE(window->cmdOK->isHidden());
  EXPECT_FALSE(window->scene().marks);
}

TEST_F(TwisterWindow, ClicksAndUnscrambleDuringATurnAreIgnoredAndTheBlockStillShows) {
  open(3, kBlocks);
  scrambleOneTurn();
  pressPivot(3, 3);
  // Two of the turn's three ticks run, leaving it mid-turn when the presses below arrive.
  window->Timer2_Timer();
  window->Timer2_Timer();
  EXPECT_FALSE(window->TakingClicks());
  pressPivot(1, 1);
  pressAt(5, 5);  // away from every pivot: not even the uh-oh
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  // Only the first turn's sound is logged; the pivot press, the off-pivot press and Unscramble
  // left no trace.
  EXPECT_EQ(fake.log, QStringList{"sound move.wav"});
  EXPECT_EQ(window->lblMoves[1]->text(), "1");
  EXPECT_EQ(window->puzzle().MoveCount(), 1);
  EXPECT_FALSE(window->Replaying());
  EXPECT_TRUE(window->scene().marks) << "the turning block is drawn though clicks are held";
  // One of the three ticks is left.
  EXPECT_EQ(run(), 1);
  EXPECT_TRUE(window->TakingClicks());

  // A left turn and a right turn at one pivot: the colours come back, two turns counted.
  const QString before = rows();
  pressPivot(2, 1);
  run();
  EXPECT_NE(rows(), before);
  pressPivot(2, 1, Qt::RightButton);
  run();
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(window->lblMoves[1]->text(), "3");
}

TEST_F(TwisterWindow, AClickAwayFromEveryPivotSaysUhOh) {
  open(0, 0);
  scramble({{0, 1}, {1, 1}, {0, 1}, {1, -1}, {0, -1}});
  const QString before = rows();
  const int s = window->geometry().s;  // 98: 0.2 of a piece is 19.6 pixels
  // Each point is off every pivot. It is either half a piece from pivot (1, 1) on one axis, 20
  // pixels from a pivot on one axis, or on the right or bottom edge, where no pivot sits.
  for (QPoint at : {QPoint(s / 2, s), QPoint(s, s / 2), QPoint(s - 20, s), QPoint(2 * s, s + 20),
                    QPoint(3 * s, s), QPoint(s, 2 * s)}) {
    pressAt(at.x(), at.y());
    // The log is cleared after each press, so every point is checked on its own.
    EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"}) << at.x() << "," << at.y();
    fake.log.clear();
  }
  pressPivot(1, 1, Qt::MiddleButton);
  EXPECT_TRUE(fake.log.isEmpty()) << "only the left and right buttons turn";
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(window->lblMoves[1]->text(), "0");
  // This point is 19 pixels from pivot (1, 2) on both axes, about 27 pixels in a straight line,
  // and it still turns that pivot.
  pressAt(2 * s - 19, s + 19);
  EXPECT_EQ(fake.log, QStringList{"sound move.wav"}) << "just inside the second pivot's reach";
}

TEST_F(TwisterWindow, UnscrambleUndoesEveryTurnToThePattern) {
  open(1, 4);
  scramble({{0, 1}, {3, -1}, {1, 1}, {2, 1}, {3, 1}});
  pressPivot(2, 2);
  run();
  pressPivot(1, 1, Qt::RightButton);
  run();
  fake.log.clear();
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  // Unscramble during play replays the turns backwards as animation, hiding Unscramble and the
  // labels meanwhile.
  EXPECT_TRUE(window->Replaying());
  EXPECT_TRUE(window->cmdScramble->isHidden());
  for (ui::Label* label : window->lblMoves) EXPECT_TRUE(label->isHidden());
  pressPivot(1, 2);
  EXPECT_EQ(window->puzzle().MoveCount(), 2) << "no clicks during the replay";
  // Seven turns are undone, five from the scramble and two from the player, at three ticks each.
  EXPECT_EQ(run(), 7 * 3);
  QStringList expected(7, "sound move.wav");
  expected << "sound tada.wav wait";
  EXPECT_EQ(fake.log, expected);
  EXPECT_EQ(rows(), "112/123/233");
  EXPECT_FALSE(window->cmdOK->isHidden());
  EXPECT_FALSE(window->Replaying());

  // OK ends the game and gives the options back for the next one.
  QTest::mouseClick(window->cmdOK, Qt::LeftButton);
  EXPECT_FALSE(window->GameRunning());
  EXPECT_TRUE(window->cmdOK->isHidden());
  EXPECT_EQ(window->cmdScramble->text(), "&Scramble Puzzle");
  EXPECT_FALSE(window->cmdScramble->isHidden());
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  EXPECT_TRUE(window->fraSize->isEnabled());
  EXPECT_TRUE(window->spnGame->isEnabled());
}

TEST_F(TwisterWindow, TheReplayStopsAsSoonAsTheColoursMatch) {
  open(3, kBlocks);
  scrambleOneTurn();
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  // Only the scramble's last turn shows, so undoing it already matches the pattern. The replay
  // stops after that one turn's three ticks.
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(fake.log, QStringList({"sound move.wav", "sound tada.wav wait"}));
  // Countdown() is left at 4, one below the scramble's five turns.
  EXPECT_EQ(window->puzzle().Countdown(), 4);
}

TEST_F(TwisterWindow, StopDuringTheReplayGoesBackToTheFinishedPattern) {
  open(2, 3);
  scramble({{0, 1}, {5, -1}, {2, 1}, {4, 1}, {1, -1}});
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  // The first replayed turn completes on the third tick, and the fourth tick begins the second, so
  // two move sounds are logged.
  for (int tick = 0; tick < 4; ++tick) window->Timer2_Timer();
  EXPECT_TRUE(window->scene().marks) << "the turning block shows during the replay";
  EXPECT_NE(window->scene().turning.direction, 0);
  // Stop during the replay halts the timer and puts the finished pattern straight back, without
  // playing the remaining turns.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_FALSE(window->Timer2->isActive());
  EXPECT_FALSE(window->GameRunning());
  EXPECT_FALSE(window->Replaying());
  EXPECT_EQ(rows(), "1122/3344/5566");
  EXPECT_FALSE(window->scene().marks);
  EXPECT_EQ(window->scene().turning.direction, 0);
  EXPECT_FALSE(window->cmdScramble->isHidden());
  EXPECT_TRUE(window->fraDiff->isEnabled());
  EXPECT_EQ(fake.log, QStringList({"sound move.wav", "sound move.wav"}));
  // With no game running, the same button reads E&xit and closes the window.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_EQ(current(), nullptr) << "a second Exit goes back to the menu";
}

TEST_F(TwisterWindow, TheSpinButtonStepsThePatternAndSaysUhOhAtEitherEnd) {
  open(0, 3);
  EXPECT_EQ(rows(), "123/234");
  QToolButton* up = window->spnGame->upButton();
  QToolButton* down = window->spnGame->downButton();
  EXPECT_LT(down->x(), up->x()) << "down on the left, up on the right";
  // The spin button steps through patterns 0 to 4; a step past either end keeps the setting and
  // plays the uh-oh.
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(app::Settings.TwistGame, 4);
  EXPECT_EQ(rows(), "123/456");
  EXPECT_EQ(window->picFinished->accessibleDescription(),
            "Row 1: light blue, light red, yellow. Row 2: light green, white, light magenta.")
      << "the finished picture follows";
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav"}) << "not waiting";
  EXPECT_EQ(app::Settings.TwistGame, 4);
  fake.log.clear();
  // From pattern 4, four clicks reach pattern 0 and the fifth is refused.
  for (int step = 0; step < 5; ++step) QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(app::Settings.TwistGame, 0);
  EXPECT_EQ(rows(), "111/222");
  EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav"});
}

TEST_F(TwisterWindow, OptionsAreWrittenAsClickedAndSetThePuzzleUp) {
  open(0, 1);
  // Size option 2 gives three rows of four, and with them six pivots.
  QTest::mouseClick(window->optSize[2], Qt::LeftButton);
  EXPECT_EQ(app::Settings.TwistSize, 2);
  EXPECT_EQ(rows(), "1234/1234/1234");
  EXPECT_EQ(window->picFinished->image().width(), 121);
  QTest::mouseClick(window->optDiff[3], Qt::LeftButton);
  EXPECT_EQ(app::Settings.TwistDiff, 3);
  std::vector<Turn> turns;
  // l % 6 walks through the six pivots of the three-by-four grid in turn.
  for (int l = 0; l < 35; ++l) turns.push_back({l % 6, 1});
  push(turns);
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  EXPECT_EQ(random.left(), 0u) << "thirty-five turns at the most difficult";
}

TEST_F(TwisterWindow, ThePivotsAreTheCellsEnterTurnsClockwiseAndShiftEnterTheOtherWay) {
  open(3, kBlocks);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  scrambleOneTurn();
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board);
  // The cursor's cells are the nine pivots of the four-by-four grid, numbered row by row, so cell
  // 1 is the pivot below row 1 and right of column 2.
  ASSERT_EQ(board->cellCount(), 9);
  const QString scrambled = QStringLiteral(
      "Block 2, rows 1 and 2, columns 2 and 3: light red, light red, light blue, "
      "light blue");
  EXPECT_EQ(board->cellName(1), scrambled);
  struct Step {
    Qt::Key key;
    int cell;  // under the cursor after the key
  };
  // Down adds a row of three. Right past a row's end wraps to that row's start, so from cell 8 it
  // goes to 6.
  const Step steps[] = {{Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 4},
                        {Qt::Key_End, 8},  {Qt::Key_Right, 6},  // round to the row's start
                        {Qt::Key_Up, 3},   {Qt::Key_Up, 0},    {Qt::Key_Right, 1}};
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    EXPECT_EQ(board->current(), step.cell) << QTest::toString(step.key);
  }

  const QString before = rows();
  QTest::keyClick(board, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(window->picPuzzle->accessibleDescription().endsWith(
      "Turning the block at row 1, column 2 counter-clockwise."));
  // Pressed while the counter-clockwise turn is still animating, so it is dropped.
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(window->puzzle().MoveCount(), 1) << "no turn while one is turning, as for a click";
  run();
  EXPECT_NE(rows(), before);
  EXPECT_NE(board->cellName(1), scrambled);
  // Plain Return turns the same pivot clockwise, undoing the shifted turn.
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_TRUE(window->picPuzzle->accessibleDescription().endsWith(
      "Turning the block at row 1, column 2 clockwise."));
  run();
  EXPECT_EQ(rows(), before);
  fake.log.clear();
  QTest::keyClick(board, Qt::Key_Enter);  // as the right click that solves it
  run();
  EXPECT_EQ(rows(), "1122/1122/3344/3344");
  EXPECT_EQ(fake.log, QStringList({"sound move.wav", "sound tada.wav wait"}));
  EXPECT_EQ(window->lblMoves[1]->text(), "3");
  // Once the puzzle is solved the cursor has no cells, and focus moves to OK.
  EXPECT_EQ(board->cellCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), window->cmdOK);
}

}  // namespace
