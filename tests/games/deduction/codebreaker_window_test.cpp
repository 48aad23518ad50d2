// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/codebreaker_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/preferences.h"
#include "app/settings.h"
#include "games/deduction/codebreaker_options.h"
#include "support/game_window_fixture.h"
#include "support/pixels.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/palette.h"
#include "ui/sound_device.h"
#include "ui/twips.h"

namespace {

using games::frmCode;
using games::optCode;

// Colour letters in the game's colour order: colour n is kKeys[n - 1], so R is 1, and as the tests
// below say, A is Gray and Q is Aqua.
const QString kKeys = QStringLiteral("RYBGWPAQ");

// Finds the letter's place in kKeys and turns the table entry at that place into a QColor with
// ui::vbColor; callers pass only letters of kKeys.
QColor pegColour(QChar letter) {
  static const std::uint32_t colours[] = {0x000000FF, 0x0000FFFF, 0x00FF0000, 0x0000FF00,
                                          0x00FFFFFF, 0x00FF00FF, 0x00C0C0C0, 0x00FFFF00};
  return ui::vbColor(colours[kKeys.indexOf(letter)]);
}

// Rows 1..20 in four columns of five; 21 the code. Top-left in twips.
QPoint rowAt(int row) {
  // The code row lies apart from the twenty guess rows, at a fixed place.
  if (row == 21) return {6720, 4680};
  // Row 7, for example: column (7 - 1) / 5 = 1 gives x = 120 + 2160 = 2280, and line (7 - 1) % 5 =
  // 1 gives y = 120 + 600 = 720.
  return {120 + 2160 * ((row - 1) / 5), 120 + 600 * ((row - 1) % 5)};
}

// Fixture over GameWindowTest, whose scripted `random`, sound log `fake` and message() the tests
// use; its helpers read the game either from the model or from a grab of the screen.
class CodeWindow : public testing_support::GameWindowTest {
 protected:
  // The window draws from the fixture's scripted random, so each code is set by the values a test
  // pushes.
  frmCode* open() {
    window = GameWindowTest::open<frmCode>(games::kCodebreakerGame);
    window->useRandom(random);
    return window;
  }
  // New Game with the code drawn from `draws`; the log starts empty.
  void start(int positions, int colors, int repeat, std::initializer_list<double> draws) {
    // The shape goes into the settings first, as the window takes it up at New Game.
    app::Settings.CodePositions = std::int16_t(positions);
    app::Settings.CodeColors = std::int16_t(colors);
    app::Settings.CodeRepeat = std::int16_t(repeat);
    // Opened once and reused by later starts in the same test.
    if (!window) open();
    // The draws are queued in the order New Game uses them.
    for (double d : draws) random.push(d);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    // Every queued draw must be used by New Game, so a test's list has to hold exactly as many
    // values as are drawn.
    ASSERT_EQ(random.left(), 0u);
    // Emptied so that later checks see only the sounds of the moves.
    fake.log.clear();
  }
  // Types the letters at the window, whichever control they are given to.
  void type(const QString& letters, QWidget* to = nullptr) {
    // Each character goes as a Latin-1 key click, to `to` if given, so keys can be tried while
    // another control has the focus.
    for (const QChar c : letters) QTest::keyClick(to ? to : window.data(), c.toLatin1());
  }
  // Reads the row from the game model, not the screen: colour n becomes kKeys[n - 1] and 0, an
  // empty place, becomes '.'.
  QString row(int r) const {
    QString letters;
    for (int pos = 1; pos <= window->game().Positions(); ++pos) {
      const int colour = window->game().Guess(r, pos);
      letters += colour == 0 ? QChar('.') : kKeys[colour - 1];
    }
    return letters;
  }
  // The hidden code as letters, from the model, so it can be checked right after New Game while
  // the screen still covers it.
  QString code() const {
    QString letters;
    for (int pos = 1; pos <= window->game().Positions(); ++pos)
      letters += kKeys[window->game().HiddenCode(pos) - 1];
    return letters;
  }
  // What the screen shows of a row's pegs, as letters ('.' for none): the colour at the middle
  // of each place.
  QString shownPegs(int r, int positions) const {
    // Grabbed afresh on each call, so it shows the window as it stands.
    const QImage shot = window->grab().toImage();
    QString letters;
    for (int pos = 1; pos <= positions; ++pos) {
      const QPoint at = rowAt(r);
      // Place pos has its middle 240 twips right of the one before and 240 twips below the row's
      // top: place 1 of row 1 is at (360, 360) twips.
      const QColor seen = shot.pixelColor(ui::px(at.x() + 240 * pos), ui::px(at.y() + 240));
      QChar letter = '.';
      // Only an exact colour match counts; if anything else is drawn at the middle, such as a
      // letter, the place reads '.'.
      for (const QChar k : kKeys)
        if (pegColour(k) == seen) letter = k;
      letters += letter;
    }
    return letters;
  }
  // What the screen shows inside a row's outline.
  QImage rowPicture(int r) const {
    // Grabs just the row's outline, so two pictures of one row can be compared pixel for pixel.
    return window->grab(window->shpGuess[std::size_t(r)]->geometry()).toImage();
  }
  // Whether anything white is written beside the row, where its counts go.
  bool countsShown(int r) const {
    const QImage shot = window->grab().toImage();
    const QRect row = window->shpGuess[std::size_t(r)]->geometry();
    // A 30 by 30 pixel square that starts 3 pixels right of the outline's right edge and 3 below
    // its top.
    const QRect counts(row.right() + 3, row.top() + 3, 30, 30);
    for (int y = counts.top(); y <= counts.bottom(); ++y)
      for (int x = counts.left(); x <= counts.right() && x < shot.width(); ++x)
        if (shot.pixelColor(x, y) == Qt::white) return true;
    return false;
  }
  int visibleRows() const {
    int n = 0;
    // Counts only the twenty guess rows; the code row, 21, is left out.
    for (int r = 1; r <= 20; ++r) n += window->shpGuess[std::size_t(r)]->isVisible();
    return n;
  }
  QStringList colourBoxes() const {
    QStringList shown;
    // isHidden rather than isVisible, so the boxes are counted even before the window is shown.
    for (int i = 1; i <= 8; ++i)
      if (!window->lblColor[std::size_t(i)]->isHidden())
        shown << window->lblName[std::size_t(i)]->text();
    return shown;
  }

  // A QPointer, so a deleted window reads as null and start() opens a new one.
  QPointer<frmCode> window;
};

TEST_F(CodeWindow, KeysAndClicksEnterPegsOnlyOfTheColoursInPlay) {
  open();
  window->show();
  QApplication::setActiveWindow(window);
  // No game has begun: keys do nothing, and no row but the code's shows.
  type("r");
  EXPECT_TRUE(fake.log.isEmpty()) << "no game yet";
  EXPECT_EQ(visibleRows(), 0);
  EXPECT_TRUE(window->shpGuess[21]->isVisible());
  EXPECT_TRUE(window->shpBack->isVisible());

  // With repeats, the expected codes bear out colour int(d × colours) + 1 for each draw d: 0.2 × 6
  // = 1.2 gives the second colour, Y, and 0.4 × 6 = 2.4 gives the third, B.
  start(4, 6, 1, {0.0, 0.0, 0.2, 0.4});
  ASSERT_EQ(code(), "RRYB");
  EXPECT_EQ(colourBoxes(), QStringList({"Red (R)", "Yellow (Y)", "Blue (B)", "Green (G)",
                                        "White (W)", "Purple (P)"}));
  // Only the row being guessed shows.
  EXPECT_EQ(visibleRows(), 1);

  // Keys reach the game whichever control has them: R on the Exit button and Shift+Y on Erase both
  // enter pegs.
  type("r", window->cmdExit);  // the focus on a frame button
  QTest::keyClick(window->cmdErase, 'Y', Qt::ShiftModifier);
  // Out of play with six colours, so ignored.
  type("qa");  // Aqua and Gray are not in play
  // Letters with Ctrl or Alt are not colours; the row stays RY.. and nothing sounds.
  QTest::keyClick(window, 'r', Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(row(1), "RY..");
  QTest::mouseClick(window->lblColor[1], Qt::LeftButton);
  // One cork pop for each peg entered, none for the ignored keys.
  EXPECT_EQ(fake.log, QStringList({"sound corkpop.wav", "sound corkpop.wav", "sound corkpop.wav"}));
  EXPECT_EQ(shownPegs(1, 4), "RYR.");

  bool nextRowDuringSound = true;
  bool countsDuringSound = false;
  // Runs as the miss sound is logged, so it sees the window between the scoring and the next row.
  fake.onSound = [&](const QString& line) {
    if (!line.startsWith("sound uhoh")) return;
    nextRowDuringSound = window->shpGuess[2]->isVisible();
    countsDuringSound = countsShown(1);
  };
  QTest::mouseClick(window->lblColor[1], Qt::LeftButton);
  // The fourth peg fills the row and scores it; "wait" marks the miss sound played to its end
  // before play goes on.
  EXPECT_EQ(fake.log.mid(3), QStringList({"sound corkpop.wav", "sound uhoh.wav wait"}));
  EXPECT_TRUE(countsDuringSound) << "the counts show while the sound plays";
  EXPECT_FALSE(nextRowDuringSound) << "the next row shows after it";
  EXPECT_EQ(row(1), "RYRR");
  // RRYB against RYRR: place 1 matches; of the rest, R Y B against Y R R share one R and one Y, so
  // 1 in place and 2 elsewhere.
  EXPECT_EQ(window->game().Counts(1), (games::CodeScore{1, 2}));
  EXPECT_EQ(visibleRows(), 2);
  EXPECT_TRUE(window->accessibleDescription().contains(
      "Row 1: Red, Yellow, Red, Red: 1|2, 1 in the right place, 2 of a right colour elsewhere"))
      << window->accessibleDescription().toStdString();
  // While the game runs, the code is not read out.
  EXPECT_TRUE(window->accessibleDescription().endsWith("Solution: hidden"));

  // Eight colours: Q and q are Aqua.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // After the Stop, a game with eight colours and all draws 0, so the code is RRRR; both cases of
  // Q enter Aqua.
  start(4, 8, 1, {0.0, 0.0, 0.0, 0.0});
  type("qQ");
  EXPECT_EQ(row(1), "QQ..");
}

TEST_F(CodeWindow, TheArrowsGoOverTheColourBoxesAndEnterPutsAPegAsAClickDoes) {
  start(4, 6, 1, {0.0, 0.2, 0.4, 0.5});
  ASSERT_EQ(code(), "RYBG");
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Activating the window puts the focus on the board cursor, which steps over the colour boxes.
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board);
  ASSERT_EQ(board->cellCount(), 6) << "the colours in play";
  EXPECT_EQ(board->cellName(0), "Red, key R");
  EXPECT_EQ(board->cellName(5), "Purple, key P");
  struct Step {
    Qt::Key key;
    int colour;  // under the cursor after the key
  };
  // Red to Green down the first column, White and Purple beside Red and Yellow.
  const Step steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Right, 6}, {Qt::Key_Left, 2},
                        {Qt::Key_Up, 1},   {Qt::Key_Up, 4},    {Qt::Key_End, 6},
                        {Qt::Key_Up, 5},   {Qt::Key_Home, 1}};
  // Up from Red wraps to Green at the foot of its column; End and Home go to the last and first
  // colours.
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    // current() counts from 0, colour numbers from 1.
    EXPECT_EQ(board->current() + 1, step.colour) << QTest::toString(step.key);
  }

  // Return and Space both put the colour under the cursor as a peg: R at Red, then Y after Down.
  QTest::keyClick(board, Qt::Key_Return);
  QTest::keyClick(board, Qt::Key_Down);
  QTest::keyClick(board, Qt::Key_Space);
  EXPECT_EQ(row(1), "RY..");
  EXPECT_EQ(window->shpGuess[1]->accessibleName(), "Row 1: Red, Yellow");
  QTest::keyClick(board, Qt::Key_Down);
  QTest::keyClick(board, Qt::Key_Return);
  QTest::keyClick(board, Qt::Key_Down);
  QTest::keyClick(board, Qt::Key_Return);
  // B and G complete RYBG, the code itself.
  EXPECT_FALSE(window->GameRunning()) << "solved";
  EXPECT_TRUE(
      window->shpGuess[1]->accessibleName().startsWith("Row 1: Red, Yellow, Blue, Green: 4|0"));
  EXPECT_EQ(window->shpGuess[21]->accessibleName(), "Solution: Red, Yellow, Blue, Green");
  // Kept to compare with the same four pegs put by mouse in a fresh game with the same code.
  const QStringList byKeys = fake.log;

  start(4, 6, 1, {0.0, 0.2, 0.4, 0.5});
  // Clicking boxes 1 to 4 enters R, Y, B, G, and must sound the same, fanfare included.
  for (int i : {1, 2, 3, 4}) QTest::mouseClick(window->lblColor[std::size_t(i)], Qt::LeftButton);
  EXPECT_EQ(fake.log, byKeys);
}

TEST_F(CodeWindow, EraseEmptiesTheOpenRowWithoutASliverOfAPeg) {
  open();
  EXPECT_FALSE(window->cmdErase->isEnabled()) << "no game yet";
  window->show();
  // All draws 0 give the code RRRRR, so YYYYY is scored and play moves to row 2.
  start(5, 8, 1, {0.0, 0.0, 0.0, 0.0, 0.0});
  type("yyyyy");
  EXPECT_EQ(window->game().GuessRow(), 2);
  // Row 2 full but for its last peg, then erased: the row looks as it did before, with no edge
  // of a peg left.
  const QImage empty = rowPicture(2);
  // Four of five pegs: the row is not full, so nothing is scored.
  type("bgwp");
  // Makes sure the pegs changed the picture, so the match after Erase means something.
  ASSERT_NE(rowPicture(2), empty);
  QTest::mouseClick(window->cmdErase, Qt::LeftButton);
  EXPECT_EQ(row(2), ".....");
  EXPECT_EQ(rowPicture(2), empty);
  // Erase touches only the open row.
  EXPECT_EQ(shownPegs(1, 5), "YYYYY") << "the scored row stays";
  EXPECT_TRUE(countsShown(1));
  EXPECT_EQ(window->game().GuessRow(), 2) << "no guess used up";

  // After Erase the row takes new pegs from its first place.
  type("a");
  EXPECT_EQ(row(2), "A....");
  // Alt+E is the button's access key; E is no colour.
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // QTRY_VERIFY retries until the row empties or it times out, so the shortcut's click may arrive
  // after keyClick returns.
  QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
  QTRY_VERIFY(row(2) == ".....");

  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // Stop disables Erase again.
  EXPECT_FALSE(window->cmdErase->isEnabled());
}

TEST_F(CodeWindow, ASolvedCodeSoundsTheFanfareBeforeTheCodeShows) {
  start(4, 6, 1, {0.0, 0.2, 0.4, 0.5});
  ASSERT_EQ(code(), "RYBG");
  bool coveredDuringFanfare = false;
  // Checked as the fanfare is logged: the cover is still up, Exit still reads &Stop and the
  // solution is unread, so the code appears only after the fanfare.
  fake.onSound = [&](const QString& line) {
    if (line.startsWith("sound tada"))
      coveredDuringFanfare = window->shpBack->isVisible() && window->cmdExit->text() == "&Stop" &&
                             window->accessibleDescription().endsWith("Solution: hidden");
  };
  type("rybg");
  // A solving row sounds the fanfare where a wrong row sounds the miss.
  EXPECT_EQ(fake.log, QStringList({"sound corkpop.wav", "sound corkpop.wav", "sound corkpop.wav",
                                   "sound corkpop.wav", "sound tada.wav wait"}));
  EXPECT_TRUE(coveredDuringFanfare);
  EXPECT_FALSE(window->GameRunning());
  EXPECT_FALSE(window->shpBack->isVisible());
  EXPECT_EQ(shownPegs(21, 4), "RYBG");
  EXPECT_EQ(window->game().Counts(1), (games::CodeScore{4, 0}));
  EXPECT_TRUE(countsShown(1));
  EXPECT_EQ(visibleRows(), 1);
  // Repeat 1 gives this message, and winning does not change it.
  EXPECT_EQ(message(), "Colors Can Repeat") << "the message stays";
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  EXPECT_TRUE(window->cmdNew->isEnabled());
  EXPECT_TRUE(window->cmdOptions->isEnabled());
  EXPECT_TRUE(window->accessibleDescription().endsWith("Solution: Red, Yellow, Blue, Green"));

  fake.log.clear();
  type("r");
  // Keys after the end enter nothing and sound nothing.
  EXPECT_TRUE(fake.log.isEmpty()) << "the game is over";
}

TEST_F(CodeWindow, TwentyWrongRowsShowTheCodeWithoutAFanfare) {
  // Two positions, two colours, no repeats: the code YR can never be met by RR, so all twenty rows
  // miss.
  start(2, 2, 0, {0.0});
  ASSERT_EQ(code(), "YR");
  for (int r = 1; r <= 20; ++r) type("rr");
  // One miss sound per row and one cork pop per peg: 20, and 2 × 20.
  EXPECT_EQ(fake.log.count("sound uhoh.wav wait"), 20);
  EXPECT_EQ(fake.log.count("sound corkpop.wav"), 40);
  EXPECT_FALSE(fake.log.contains("sound tada.wav wait"));
  // The twentieth row ends the game with its own miss sound and no fanfare.
  EXPECT_EQ(fake.log.last(), "sound uhoh.wav wait");
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(visibleRows(), 20);
  EXPECT_FALSE(window->shpBack->isVisible());
  EXPECT_EQ(shownPegs(21, 2), "YR");
  EXPECT_EQ(shownPegs(20, 2), "RR");
  EXPECT_TRUE(countsShown(20));
  // The widths in these tests fit 255 + 240 twips per position: 735 for two, 975 for three, 1215
  // for four.
  EXPECT_EQ(window->shpGuess[20]->width(), ui::px(735)) << "two positions: narrow rows";
  EXPECT_EQ(message(), "Colors Cannot Repeat");
}

TEST_F(CodeWindow, WithTheSoundOffAGameIsSilentAndKeepsItsPauses) {
  // With the sound off the fake logs no sound lines, only the waits.
  app::Preferences.Sound = false;
  start(2, 2, 0, {0.0});
  ASSERT_EQ(code(), "YR");
  // A miss, then the solving row.
  type("rr");
  type("yr");
  // The pegs' sounds return at once and are simply not heard; the sounds played to their end
  // leave their time behind.
  auto length = [&](const char* name) { return ui::playableLength(window->sound(name)); };
  // Guards that the waits are long enough to matter.
  ASSERT_GT(length("uhoh.wav"), 0.2);
  ASSERT_GT(length("tada.wav"), 0.2);
  // The cork pops leave nothing behind; the miss and the fanfare each leave a wait as long as
  // their sound.
  EXPECT_EQ(fake.log, QStringList({QStringLiteral("wait %1").arg(length("uhoh.wav")),
                                   QStringLiteral("wait %1").arg(length("tada.wav"))}));
  EXPECT_EQ(shownPegs(21, 2), "YR");
}

TEST_F(CodeWindow, WithShapesAsWellAsColoursPegsAndBoxesShowTheirKeys) {
  using testing_support::around;
  using testing_support::pixelsOf;
  // Run once with colours alone and once with shapes too, checking the same board both ways.
  for (const bool shapes : {false, true}) {
    SCOPED_TRACE(shapes ? "shapes as well" : "colours alone");
    app::Preferences.Shapes = shapes;
    start(4, 8, 1, {0.0, 0.2, 0.3, 0.4});
    ASSERT_EQ(code(), "RYBG");
    // Row 1, WPAQ, misses; row 2, RYBG, solves and shows the code.
    type("wpaq");
    type("rybg");
    // Around the middle of each peg: the peg's colour alone, or its letter on it.
    const QImage shot = window->grab().toImage();
    for (const int r : {1, 2, 21}) {
      for (int pos = 1; pos <= 4; ++pos) {
        const QPoint at = rowAt(r);
        // A small square around the peg's middle, placed as in shownPegs.
        const QRect middle = around(QPointF(ui::px(at.x() + 240 * pos), ui::px(at.y() + 240)), 3);
        const QColor fill = pegColour((r == 1 ? "WPAQ" : "RYBG")[pos - 1]);
        // Pixels in the square that are not the peg's colour; more than 4 means something is drawn
        // on the peg.
        const int marked = middle.width() * middle.height() - pixelsOf(shot, middle, fill);
        EXPECT_EQ(marked > 4, shapes) << "row " << r << " peg " << pos << ": " << marked;
      }
    }
    // The boxes: black letters, but white on red, which some eyes see as almost black, and
    // on blue.
    for (int i = 1; i <= 8; ++i) {
      const QImage box = window->lblColor[std::size_t(i)]->grab().toImage();
      const QRect inside = box.rect().adjusted(3, 3, -3, -3);
      // The ink the boxes are expected to use: white on boxes 1 and 3, R and B, black on the rest.
      const QColor ink = i == 1 || i == 3 ? Qt::white : Qt::black;
      EXPECT_EQ(pixelsOf(box, inside, ink) > 4, shapes) << kKeys[i - 1].toLatin1();
      // With colours alone, the inside of each box is nothing but its colour.
      EXPECT_EQ(pixelsOf(box, inside, pegColour(kKeys[i - 1])) == inside.width() * inside.height(),
                !shapes);
    }
  }
}

TEST_F(CodeWindow, StopShowsTheCodeAndKeepsThePegs) {
  // Draws 0.1, 0.5 and 0.9 over five colours give R, B, W; WWB misses, and R starts row 2 before
  // Stop.
  start(3, 5, 1, {0.1, 0.5, 0.9});
  type("wwb");
  type("r");
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // Four pegs and one miss; Stop plays no fanfare.
  EXPECT_EQ(fake.log.count("sound corkpop.wav"), 4);
  EXPECT_EQ(fake.log.count("sound uhoh.wav wait"), 1);
  EXPECT_FALSE(fake.log.contains("sound tada.wav wait"));
  EXPECT_FALSE(window->shpBack->isVisible());
  EXPECT_EQ(shownPegs(21, 3), "RBW");
  EXPECT_EQ(shownPegs(2, 3), "R..") << "the unfinished row stays";
  EXPECT_TRUE(countsShown(1));
  EXPECT_FALSE(countsShown(2)) << "only scored rows have counts";
  EXPECT_EQ(window->cmdExit->text(), "E&xit");

  // A new game clears the board and covers the code again.
  start(3, 5, 1, {0.0, 0.0, 0.0});
  EXPECT_TRUE(window->shpBack->isVisible());
  // However narrow the code's row, its cover stays as laid out.
  EXPECT_EQ(window->shpGuess[21]->width(), ui::px(975));
  // The cover keeps its full laid-out size at the code row's place, (6720, 4680) as in rowAt(21).
  EXPECT_EQ(window->shpBack->geometry(), ui::rectTw(6720, 4680, 1455, 495));
  EXPECT_EQ(visibleRows(), 1);
  EXPECT_EQ(shownPegs(1, 3), "...");
  EXPECT_FALSE(countsShown(1));
  // With no rows played, the description holds only the hidden solution.
  EXPECT_EQ(window->accessibleDescription(), "Solution: hidden");
}

TEST_F(CodeWindow, TheOptionsGreyOutColourCountsTooSmallWithoutRepeats) {
  // Four positions from three colours, which works only because colours may repeat.
  app::Settings.CodePositions = 4;
  app::Settings.CodeColors = 3;
  app::Settings.CodeRepeat = 1;
  open();
  auto* dialog = qobject_cast<optCode*>(window->optionsDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Codebreaker Options");
  // One '+' or '-' for each colour button, from two colours up to eight.
  auto enabled = [&] {
    QString flags;
    for (QRadioButton* b : dialog->optColors) flags += b->isEnabled() ? '+' : '-';
    return flags;
  };
  // The checked count: button i stands for i + 2 colours; 0 if none is checked.
  auto checked = [&] {
    for (std::size_t i = 0; i < dialog->optColors.size(); ++i)
      if (dialog->optColors[i]->isChecked()) return int(i) + 2;
    return 0;
  };
  // Position buttons also start at two, so index 2 is four positions; optRepeat[1] is repeats on.
  EXPECT_TRUE(dialog->optPositions[2]->isChecked());
  EXPECT_TRUE(dialog->optRepeat[1]->isChecked());
  EXPECT_EQ(checked(), 3);
  EXPECT_EQ(enabled(), "+++++++");

  struct Step {
    QRadioButton* click;
    QString enabled;
    int positions, colors, repeat;
  };
  // Without repeats, a colour count below the positions is greyed, and a checked count below them
  // is raised: at five positions 2, 3 and 4 grey out and 3 becomes 5.
  const Step steps[] = {
      {dialog->optPositions[3], "+++++++", 5, 3, 1},
      {dialog->optRepeat[0], "---++++", 5, 5, 0},  // the colours move up to the positions
      {dialog->optPositions[1], "-++++++", 3, 5, 0},
      {dialog->optColors[1], "-++++++", 3, 3, 0},
      {dialog->optPositions[0], "+++++++", 2, 3, 0},  // two positions: any count
      {dialog->optColors[0], "+++++++", 2, 2, 0},
      {dialog->optPositions[2], "--+++++", 4, 4, 0},
      {dialog->optRepeat[1], "+++++++", 4, 4, 1},
  };
  // Each click writes the settings at once and checks the matching colour button.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.click->text().toStdString());
    QTest::mouseClick(s.click, Qt::LeftButton);
    EXPECT_EQ(enabled(), s.enabled);
    EXPECT_EQ(app::Settings.CodePositions, s.positions);
    EXPECT_EQ(app::Settings.CodeColors, s.colors);
    EXPECT_EQ(app::Settings.CodeRepeat, s.repeat);
    EXPECT_EQ(checked(), s.colors);
  }

  // Shown by Options and hidden by OK; the window follows at the next New Game.
  QTest::mouseClick(dialog->optRepeat[0], Qt::LeftButton);
  QTest::mouseClick(dialog->optColors[4], Qt::LeftButton);
  QPointer<optCode> seen;
  // Runs inside the modal dialog's event loop and presses OK, so the click on Options can return.
  QTimer::singleShot(0, [&] {
    seen = qobject_cast<optCode*>(QApplication::activeModalWidget());
    if (seen) QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
  });
  QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
  // The dialog shown is the same object optionsDialog() gave.
  ASSERT_EQ(seen.data(), dialog);
  EXPECT_FALSE(dialog->isVisible());
  // Until New Game, the window still shows the old shape.
  EXPECT_EQ(message(), "Colors Can Repeat");
  EXPECT_EQ(colourBoxes().size(), 3);
  // Six draws for the new code.
  random.push(0.0);
  for (int i = 0; i < 5; ++i) random.push(0.0);
  QTest::mouseClick(window->cmdNew, Qt::LeftButton);
  EXPECT_EQ(message(), "Colors Cannot Repeat");
  EXPECT_EQ(colourBoxes().size(), 6);
  // Four different colours out of six, as repeats are off.
  EXPECT_EQ(code(), "YBGW");
  // Four positions: 255 + 4 × 240 twips.
  EXPECT_EQ(window->shpGuess[1]->width(), ui::px(1215));
}

TEST_F(CodeWindow, ASettingsShapeNoCodeFitsIsMendedAtLoad) {
  // Five positions without repeats cannot be filled from three colours.
  app::Settings.CodePositions = 5;
  app::Settings.CodeColors = 3;
  app::Settings.CodeRepeat = 0;
  open();
  // Opening raises the colours to the positions.
  EXPECT_EQ(app::Settings.CodeColors, 5);
  auto* dialog = qobject_cast<optCode*>(window->optionsDialog());
  ASSERT_NE(dialog, nullptr);
  // optColors[3] is five colours; four, at [2], is greyed.
  EXPECT_TRUE(dialog->optColors[3]->isChecked());
  EXPECT_FALSE(dialog->optColors[2]->isEnabled());
  EXPECT_EQ(colourBoxes().size(), 5);
  EXPECT_EQ(message(), "Colors Cannot Repeat");
  // Four draws give five different colours.
  for (int i = 0; i < 4; ++i) random.push(0.0);
  QTest::mouseClick(window->cmdNew, Qt::LeftButton);
  EXPECT_EQ(code(), "YBGWR") << "five different colours";
}

}  // namespace
