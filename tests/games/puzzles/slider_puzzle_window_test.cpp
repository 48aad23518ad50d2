// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/slider_puzzle_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "ui/accessibility.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/picture_file.h"

namespace {

using games::frmSPuz;
using games::SliderPuzzle;

// Each test sets the slider options through the settings, opens frmSPuz and gives it scripted
// draws through useRandom, so every scramble is known in advance. The number of draws pushed must
// match the scramble length, one per move.
class SliderWindow : public testing_support::GameWindowTest {
 protected:
  // Opens the window with 6 pieces at the easiest: nine scramble moves.
  void open(int type = 0, int size = 0) {
    app::Settings.SPuzType = std::int16_t(type);
    app::Settings.SPuzSize = std::int16_t(size);
    // Difficulty 0 throughout, which on six pieces is 1.5 x 6 = 9 scramble moves.
    app::Settings.SPuzDiff = 0;
    window = GameWindowTest::open<frmSPuz>(games::kSliderPuzzleGame);
    ASSERT_TRUE(window);
    // useRandom follows the open, so the first scramble already draws from the script.
    window->useRandom(random);
  }
  // Scrambles with every draw taking the first candidate: on 6 pieces the hole goes 6, 3, 6, ..
  // and ends at 3, with tile 3 standing at 6.
  void scramble() {
    for (int l = 0; l < 9; ++l) random.push(0.0);
    // The Scramble click uses up the nine draws, and the log is cleared so tests see only what
    // follows.
    QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
    fake.log.clear();
  }
  // picPiece is indexed by place from 1; index 0 holds the face kept aside for the hole, as the
  // balloon test shows.
  void press(int p) { QTest::mousePress(window->picPiece[std::size_t(p)], Qt::LeftButton); }
  // Ticks the replay to its end; returns the ticks it took.
  int replay() {
    int ticks = 0;
    // Timer1_Timer is called directly instead of waiting on the timer. The cap of 5000 ticks stops
    // a replay that never ends from hanging the test. The tests expect one tick per move undone,
    // so 24 moves take 24 ticks.
    while (window->Timer1->isActive() && ticks < 5000) {
      window->Timer1_Timer();
      ++ticks;
    }
    return ticks;
  }
  QString faces() const {
    QStringList shown;
    // FaceAt gives the tile shown at place p, with 0 for the hole; after the standard scramble
    // this reads 1 2 0 4 5 3.
    for (int p = 1; p <= window->puzzle().N(); ++p) shown << QString::number(window->FaceAt(p));
    return shown.join(' ');
  }

  QPointer<frmSPuz> window;
};

TEST_F(SliderWindow, ScrambleMovesTheModelAsideAndOpensPlay) {
  open();
  // Before the scramble the finished puzzle sits at x 24; scrambling moves it to x 312 so the
  // pieces can take its place.
  EXPECT_EQ(window->picPuzzle->x(), 24) << "the finished puzzle stands where the pieces go";
  scramble();
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(window->picPuzzle->x(), 312);
  // While play runs, the type choices hide, the finish label shows, and the buttons' captions
  // switch to Unscramble and Stop.
  EXPECT_TRUE(window->fraType->isHidden());
  EXPECT_FALSE(window->lblFinish->isHidden());
  EXPECT_EQ(window->cmdScramble->text(), "&Unscramble Puzzle");
  EXPECT_EQ(window->cmdExit->text(), "&Stop");
  EXPECT_EQ(window->lblMoves[1]->text(), "0");
  // The hole is at 3 and tile 3 is at place 6, as traced in scramble().
  EXPECT_EQ(faces(), "1 2 0 4 5 3");
  EXPECT_TRUE(window->picPiece[3]->face().isNull()) << "the hole shows black";
}

TEST_F(SliderWindow, ARefusedClickSaysUhOhAndCountsNothing) {
  open();
  scramble();
  // These are the same four refusals as in the model test: each plays uhoh alone, and neither the
  // count nor the faces change.
  for (int p : {3, 4, 1, 5}) {  // the hole, the next row's first, and two far pieces
    press(p);
    EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"}) << p;
    fake.log.clear();
  }
  EXPECT_EQ(window->lblMoves[1]->text(), "0");
  EXPECT_EQ(faces(), "1 2 0 4 5 3");
}

TEST_F(SliderWindow, AMoveDingsAndCountsAndTheLastMoveMakesItWhole) {
  open();
  scramble();
  press(2);
  // A move plays ding without waiting; only the finishing sound waits.
  EXPECT_EQ(fake.log, QStringList{"sound ding.wav"});
  EXPECT_EQ(window->lblMoves[1]->text(), "1");
  EXPECT_EQ(faces(), "1 0 2 4 5 3");
  press(3);
  press(6);
  EXPECT_EQ(fake.log, QStringList({"sound ding.wav", "sound ding.wav", "sound ding.wav",
                                   "sound wow.wav wait"}));
  EXPECT_EQ(window->lblMoves[1]->text(), "3");
  EXPECT_EQ(faces(), "1 2 3 4 5 6") << "the last piece comes back";
  // When the puzzle is whole, Scramble hides and OK appears; clicking OK ends the game and
  // restores the setup captions.
  EXPECT_TRUE(window->cmdScramble->isHidden());
  EXPECT_FALSE(window->cmdOK->isHidden());
  QTest::mouseClick(window->cmdOK, Qt::LeftButton);
  EXPECT_FALSE(window->GameRunning());
  EXPECT_FALSE(window->fraType->isHidden());
  EXPECT_EQ(window->cmdScramble->text(), "&Scramble Puzzle");
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
}

TEST_F(SliderWindow, UnscrambleReplaysTheScrambleToWhole) {
  // Letters on 16 pieces at difficulty 0 make 1.5 x 16 = 24 moves.
  open(1, 3);  // letters on 16 pieces: 24 moves
  for (int l = 0; l < 24; ++l) random.push(0.0);
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  fake.log.clear();
  // The second click on the same button, now captioned Unscramble, starts the replay on Timer1 at
  // 50 ms.
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_EQ(window->Timer1->interval(), 50);
  // The moves count and the button hide while the replay runs.
  EXPECT_TRUE(window->lblMoves[0]->isHidden());
  EXPECT_TRUE(window->cmdScramble->isHidden());
  const QString before = faces();
  // In play, a press beside the hole would slide a piece; during the replay the faces stay as they
  // were.
  press(window->puzzle().Neighbours(window->puzzle().Hole()).front());
  EXPECT_EQ(faces(), before) << "pieces take no clicks during the replay";
  // No player moves were made, so the replay takes exactly the 24 scramble moves, then plays wow
  // and offers OK.
  EXPECT_EQ(replay(), 24);
  EXPECT_EQ(fake.log, QStringList{"sound wow.wav wait"});
  EXPECT_EQ(faces(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
  EXPECT_FALSE(window->cmdOK->isHidden());
}

TEST_F(SliderWindow, StopDuringTheReplayReturnsToSetup) {
  open();
  scramble();
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  // One tick runs before Stop, so Stop lands in the middle of the replay.
  window->Timer1_Timer();
  // Exit, captioned Stop while running, halts the timer and returns to setup silently, with the
  // pieces hidden and the finished puzzle back at x 24.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_FALSE(window->GameRunning());
  EXPECT_TRUE(window->picPiece[1]->isHidden());
  EXPECT_EQ(window->picPuzzle->x(), 24);
  EXPECT_FALSE(window->cmdScramble->isHidden());
  EXPECT_TRUE(fake.log.isEmpty());
  // In setup, Exit leaves the window altogether.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_EQ(current(), nullptr) << "a second Exit goes back to the menu";
}

TEST_F(SliderWindow, The2001stMoveBringsTheMessageAndTheReplay) {
  open();
  scramble();
  // Pressing b slides it into the hole at a, and swapping makes the next press slide it back, for
  // 2000 moves in all.
  int a = 3, b = 2;  // the hole and a piece beside it, by turns
  for (int m = 0; m < SliderPuzzle::kMaxMoves; ++m) {
    press(b);
    std::swap(a, b);
  }
  EXPECT_EQ(window->lblMoves[1]->text(), "2000");
  fake.log.clear();
  // The 2001st press shows the message instead of a sound, leaves the count at 2000 and starts the
  // replay.
  press(b);
  EXPECT_EQ(
      fake.log,
      QStringList{"message Too Many Moves!: You've taken too many moves, I'll solve it for you."});
  EXPECT_EQ(window->lblMoves[1]->text(), "2000");
  // The replay undoes all 2000 player moves and then the 9 scramble moves, for 2009 ticks.
  EXPECT_EQ(replay(), 2009);
  EXPECT_EQ(faces(), "1 2 3 4 5 6");
}

TEST_F(SliderWindow, EachKindOfFaceDrawsItsOwnColours) {
  struct Case {
    int type;
    QColor back;
  };
  // Type 0 draws on blue, type 1 on grey and type 2, the pictures, on a pale yellow bare area.
  // Size 1 gives 3 x 86 = 258 pixels each way.
  for (const Case& c : {Case{0, QColor(0, 0, 255)}, Case{1, QColor(128, 128, 128)},
                        Case{2, QColor(255, 255, 192)}}) {
    open(c.type, 1);
    const QImage drawing = window->picPuzzle->drawing();
    EXPECT_EQ(drawing.size(), QSize(258, 258)) << "every face whole at 86 pixels";
    EXPECT_EQ(drawing.pixelColor(2, 2), c.back) << c.type;
    // Only the picture type shows the file label and the file list.
    EXPECT_EQ(window->lblPuzzle->isHidden(), c.type != 2);
    EXPECT_EQ(window->cboFiles->isHidden(), c.type != 2);
    // Closing the window between cases lets the next open start from the new settings.
    leave();
  }
}

TEST_F(SliderWindow, OptionsAreWrittenAsClickedAndTheSizeRecutsThePuzzle) {
  open(0, 3);
  // The size option writes its setting at once and rebuilds the puzzle with six pieces.
  QTest::mouseClick(window->optSize[0], Qt::LeftButton);
  EXPECT_EQ(app::Settings.SPuzSize, 0);
  EXPECT_EQ(window->puzzle().N(), 6);
  EXPECT_EQ(window->picPuzzle->drawing().size(), QSize(258, 256)) << "3 x 86 by 2 x 128";
  QTest::mouseClick(window->optType[1], Qt::LeftButton);
  EXPECT_EQ(app::Settings.SPuzType, 1);
  QTest::mouseClick(window->optDiff[2], Qt::LeftButton);
  EXPECT_EQ(app::Settings.SPuzDiff, 2);
  // Difficulty 2 on six pieces is 4.5 x 6 = 27 moves, so 27 draws are pushed.
  for (int l = 0; l < 27; ++l) random.push(0.0);
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  EXPECT_EQ(window->puzzle().ScrambleCount(), 27);
}

// The pictures beside the program and in the user's folder, of every kind and fault: only those
// that can be drawn are listed, by name as words.
TEST_F(SliderWindow, OnlyPicturesThatCanBeDrawnAreListedFromBothFolders) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString pictures = data.filePath(QStringLiteral("trovalo/pictures"));
  ASSERT_TRUE(QDir().mkpath(pictures));
  const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
  // Pointing XDG_DATA_HOME at the temporary directory makes trovalo/pictures under it the user's
  // folder. The old value is put back once the window has opened and listed the files.
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  const auto write = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  const QString balloon = QStringLiteral(TROVALO_TEST_APP_DIR "balloon.wmf");
  // Beside the program go two readable metafiles with different letter cases, a .wmf holding text,
  // and a text file.
  ASSERT_TRUE(QFile::copy(balloon, dir.filePath("Apple.WMF")));
  ASSERT_TRUE(QFile::copy(balloon, dir.filePath("ice_cream.wmf")));
  write(dir.filePath("zebra.wmf"), "not a metafile");
  write(dir.filePath("notes.txt"), "not a picture");
  // Beside the program, only metafiles are puzzles: the other drawings there are the help's.
  write(dir.filePath("help-star.svg"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"/>)");
  // A photo wider than high: red on its left third, green on the rest.
  QImage photo(300, 200, QImage::Format_RGB32);
  // The photo is 300 x 200, red over x 0 to 99 and green from x 100 on.
  photo.fill(Qt::red);
  QPainter(&photo).fillRect(100, 0, 200, 200, Qt::green);
  ASSERT_TRUE(photo.save(pictures + "/my_photo.jpg", "JPEG", 95));
  // The same photo is saved as JPEG and as PNG, the PNG with an upper-case extension.
  ASSERT_TRUE(photo.save(pictures + "/Garden.PNG", "PNG"));
  write(pictures + "/house.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
        R"(<rect width="40" height="40" fill="blue"/></svg>)");
  // These cannot be drawn: an empty file, a PNG signature followed by filler, a cut-off SVG, a
  // file one byte over kMaxPictureBytes, and a bad metafile.
  write(pictures + "/empty.png", {});
  write(pictures + "/broken.png", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(64, 'x'));
  write(pictures + "/torn.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
  write(pictures + "/heavy.jpg", QByteArray(ui::kMaxPictureBytes + 1, '\xff'));
  write(pictures + "/zebra.wmf", "still not a metafile");

  open(2, 1);
  qputenv("XDG_DATA_HOME", oldDataHome);
  QStringList listed;
  for (int i = 0; i < window->cboFiles->count(); ++i) listed << window->cboFiles->itemText(i);
  // Names lose their extension, turn underscores into spaces and go to upper case, and both
  // folders merge into one sorted list without the files that cannot be drawn.
  EXPECT_EQ(listed, QStringList({"APPLE", "GARDEN", "HOUSE", "ICE CREAM", "MY PHOTO"}));
  // The window chose one of them at random, and it shows.
  EXPECT_NE(window->picPuzzle->drawing().pixelColor(30, 128), QColor(255, 255, 192));

  // A photo fills the area keeping its proportions, cut to its middle: the red third is cut
  // down to a quarter of the width (it would be a third if the photo were stretched).
  for (const QString& name : {QStringLiteral("MY PHOTO"), QStringLiteral("GARDEN")}) {
    // Scaling 300 x 200 to fill 258 high gives 387 x 258. Cutting 64.5 from each side leaves red
    // 129 - 64.5 = 64.5 pixels wide, a quarter of 258, so x 30 is red and x 75 green. Stretched
    // instead, red would reach x 86 and x 75 would be red.
    const int index = window->cboFiles->findText(name);
    window->cboFiles->setCurrentIndex(index);
    // activated is emitted by hand, as a pick from the list would emit it, so the window loads the
    // chosen picture.
    emit window->cboFiles->activated(index);
    const QImage drawing = window->picPuzzle->drawing();
    const auto near = [](QColor seen, QColor want) {
      return std::abs(seen.red() - want.red()) < 40 && std::abs(seen.green() - want.green()) < 40 &&
             std::abs(seen.blue() - want.blue()) < 40;
    };
    EXPECT_TRUE(near(drawing.pixelColor(30, 128), Qt::red)) << name.toStdString();
    EXPECT_TRUE(near(drawing.pixelColor(75, 128), Qt::green)) << name.toStdString();
  }
  // With a picture loaded, a 14-move scramble on nine pieces starts the game.
  for (int l = 0; l < 14; ++l) random.push(0.0);
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  EXPECT_TRUE(window->GameRunning());
}

TEST_F(SliderWindow, ThePictureIsFoundWhateverTheCaseOfItsNameAndCutIntoThePieces) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(TROVALO_TEST_APP_DIR "balloon.wmf"),
                          dir.filePath(QStringLiteral("Balloon.WMF"))));
  open(2, 3);
  // The file is saved as Balloon.WMF, and the picture is listed as BALLOON.
  ASSERT_EQ(window->cboFiles->currentText(), "BALLOON");
  const QImage drawing = window->picPuzzle->drawing();
  // Type 2's bare area is pale yellow, so any other colour at (10, 10) shows the picture was
  // drawn.
  EXPECT_NE(drawing.pixelColor(10, 10), QColor(255, 255, 192)) << "the sky, not the bare area";
  for (int l = 0; l < 24; ++l) random.push(0.0);
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  // On 16 pieces of 64 pixels, the bottom-right 64 x 64 square is piece 16's. Its face is held in
  // picPiece[0] while that place is the hole, and it returns to piece 16 after the replay.
  EXPECT_EQ(window->picPiece[0]->face(), drawing.copy(192, 192, 64, 64))
      << "the last piece's face is kept aside";
  EXPECT_EQ(window->picPiece[1]->face(), drawing.copy(0, 0, 64, 64));
  // Here the timer interval is 25 ms, against 50 in the letters test, and it stays 25 when the
  // replay starts.
  EXPECT_EQ(window->Timer1->interval(), 25) << "not started yet, as laid out";
  QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
  EXPECT_EQ(window->Timer1->interval(), 25);
  EXPECT_EQ(replay(), 24);
  EXPECT_EQ(window->picPiece[16]->face(), drawing.copy(192, 192, 64, 64));
}

// The names of the objects under `at` that begin with `start`, as a screen reader meets them.
void namesStarting(QAccessibleInterface* at, const QString& start, QStringList& names) {
  // Walks the accessibility tree depth first, adding each matching name before the names of that
  // object's children.
  for (int i = 0; i < at->childCount(); ++i) {
    QAccessibleInterface* child = at->child(i);
    if (child->text(QAccessible::Name).startsWith(start)) names << child->text(QAccessible::Name);
    namesStarting(child, start, names);
  }
}

TEST_F(SliderWindow, ThePiecesAreTheCellsNamedByWhatTheyShowAndEnterSlidesAsAClick) {
  // Screen readers see the window as the program shows it to them.
  ui::installAccessibility();
  open();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  scramble();
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board) << "the pieces take the keys at once";
  QStringList pieces;
  namesStarting(QAccessible::queryAccessibleInterface(window), QStringLiteral("Piece"), pieces);
  // Place 3 is the hole and place 6 shows tile 3, matching the faces after the standard scramble.
  EXPECT_EQ(pieces, QStringList({"Piece 1, number 1", "Piece 2, number 2", "Piece 3, empty",
                                 "Piece 4, number 4", "Piece 5, number 5", "Piece 6, number 3"}))
      << "each place once, and none of the pieces a smaller puzzle leaves hidden";

  // The moves of the game by clicks, by keys: 2, 3, then 6 to whole.
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Return}) QTest::keyClick(board, key);
  EXPECT_EQ(fake.log, QStringList{"sound ding.wav"});
  EXPECT_EQ(faces(), "1 0 2 4 5 3");
  EXPECT_EQ(board->cellName(1), "Piece 2, empty");
  EXPECT_EQ(board->cellName(2), "Piece 3, number 2");
  // Right reaches place 3, now holding tile 2, and Space slides it back. Down goes three places on
  // to place 6, and Enter moves tile 3 into place, so Space, Return and Enter each act as a click.
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Enter})
    QTest::keyClick(board, key);
  EXPECT_EQ(fake.log, QStringList({"sound ding.wav", "sound ding.wav", "sound ding.wav",
                                   "sound wow.wav wait"}));
  EXPECT_EQ(faces(), "1 2 3 4 5 6");
  // When the puzzle is whole, the board drops its cells and focus moves to OK.
  EXPECT_EQ(board->cellCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), window->cmdOK);
}

TEST_F(SliderWindow, APieceSaysWhatPartOfWhichPictureItShows) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(TROVALO_TEST_APP_DIR "balloon.wmf"),
                          dir.filePath(QStringLiteral("balloon.wmf"))));
  struct Case {
    int type;
    int size;
    int tile;
    QString shows;
  };
  // Picture parts are named by row and column. On four columns, tile 8 of three rows is middle far
  // right, tile 6 of four rows is upper left and tile 13 is bottom far left. Letters and numbers
  // name the tile itself, so tile 12 is L.
  const Case cases[] = {{2, 0, 3, "top right of the Balloon"},
                        {2, 1, 5, "middle of the Balloon"},
                        {2, 2, 8, "middle far right of the Balloon"},
                        {2, 3, 6, "upper left of the Balloon"},
                        {2, 3, 13, "bottom far left of the Balloon"},
                        {1, 3, 12, "letter L"},
                        {0, 2, 11, "number 11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows.toStdString());
    open(c.type, c.size);
    const int n = games::GridOfSize(c.size).n();
    // The scramble length is looked up for difficulty 0 and this size, so each case gets one draw
    // per move.
    for (int l = 0; l < games::ScrambleMoves(0, n); ++l) random.push(0.0);
    QTest::mouseClick(window->cmdScramble, Qt::LeftButton);
    int p = 1;
    while (p < n && window->FaceAt(p) != c.tile) ++p;
    // Cells count from 0 and places from 1, hence p - 1.
    EXPECT_EQ(window->boardCursor()->cellName(p - 1),
              QStringLiteral("Piece %1, %2").arg(p).arg(c.shows));
    leave();
  }
}

}  // namespace
