// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_says_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/preferences.h"
#include "app/settings.h"
#include "games/memory/simon_best_dialog.h"
#include "games/memory/simon_options.h"
#include "support/game_window_fixture.h"
#include "support/mouse_watch.h"
#include "support/pixels.h"
#include "ui/controls/label.h"
#include "ui/controls/spin_button.h"
#include "ui/palette.h"

namespace {

using games::frmBest;
using games::frmSimon;
using games::optSimon;
using games::SimonBox;
using testing_support::ScriptedRandom;

// Sound indices are shared: tada plays after a good repetition, uhoh after a wrong box, space
// before the best-score dialog, and flash(k) picks kSounds[k + 2], so box 1 plays zipecho.wav and
// box 3 plays pboing1.wav.
const char* const kSounds[] = {"tada.wav",    "uhoh.wav",     "space.wav",  "zipecho.wav",
                               "boing.wav",   "pboing1.wav",  "chimes.wav", "skrplunk.wav",
                               "corkpop.wav", "lgbubble.wav", "hibong.wav", "mtlbong.wav"};

// Which box is lit, and in what colour, as its sound plays: what the screen shows in the middle
// of each box.
QString litBox(const frmSimon& window) {
  // Only the first lit box is reported, with its colour read from the pixel at its middle; a
  // colour other than blue or red reads as "?".
  for (int k = 1; k <= 9; ++k) {
    SimonBox* box = window.picHidden[std::size_t(k)];
    if (!box->lit()) continue;
    const QImage shot = box->grab().toImage();
    const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    return QStringLiteral("%1 %2").arg(k).arg(middle == ui::qbColor(9)    ? "blue"
                                              : middle == ui::qbColor(12) ? "red"
                                                                          : "?");
  }
  // "-" means no box is lit, as while the uhoh sound plays after a wrong box.
  return QStringLiteral("-");
}

// A flash of box k: lit while its sound plays, then its item and a short pause.
QStringList flash(int k) {
  // The first entry is the sound with its box lit; "wait 0.2" is the pause that follows once the
  // item is back.
  return {QStringLiteral("sound %1 wait").arg(kSounds[k + 2]), QStringLiteral("wait 0.2")};
}

// Opens the Simon Says window on a scripted random source and records, at each fake sound and
// wait, what the boxes and the message show, so tests can check the screen at the moment each
// sound plays.
class SimonWindow : public testing_support::GameWindowTest {
 protected:
  frmSimon* open() {
    window = GameWindowTest::open<frmSimon>(games::kSimonSaysGame);
    // New Game and See Pattern must draw from the scripted queue, so this has to run before any
    // game starts.
    window->useRandom(random);
    // The hook runs while the sound is playing, so the box is still lit and its colour can be
    // read.
    fake.onSound = [this](const QString&) { litAtSounds << litBox(*window); };
    fake.onWait = [this](double) { messagesAtWaits << message(); };
    return window;
  }
  // New Game with `boxes` boxes; the flash is red and boxes 1..9 show items 2, 3, .. 9, 1.
  void start(int boxes, int type = 1) {
    // New Game takes the box count and the item type from these settings, so they must be set
    // before it is clicked.
    app::Settings.SimonItems = std::int16_t(boxes);
    app::Settings.SimonType = std::int16_t(type);
    if (!window) open();
    // 0.7 gives the red flash (colour 12, since draws from 0.5 on do); the eight zeros leave items
    // 2..9 then 1 in boxes 1..9; the last two 0.5 draws make the common shape and colour both 5.
    for (double draw : {0.7, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.5}) random.push(draw);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    // Checks that New Game took exactly these eleven draws, so a left-over draw cannot leak into
    // the first See Pattern.
    ASSERT_EQ(random.left(), 0u);
    // The logs are cleared so a test sees only what happens after New Game.
    clearLogs();
  }
  void clearLogs() {
    fake.log.clear();
    litAtSounds.clear();
    messagesAtWaits.clear();
  }
  // See Pattern, the pattern growing by `box`.
  void see(int box) {
    // Draws the middle of the box's share: box 3 of 3 gives 2.5 / 3, about 0.83.
    random.push((box - 0.5) / window->game().Boxes());
    // See Pattern shows only between rounds, so a hidden button means the caller is mid-round.
    ASSERT_FALSE(window->cmdSee->isHidden());
    QTest::mouseClick(window->cmdSee, Qt::LeftButton);
  }
  void click(int k) { QTest::mouseClick(window->picHidden[std::size_t(k)], Qt::LeftButton); }
  // Rounds of box 1 only, each repeated in full.
  void rounds(int count) {
    // Round i grows the pattern to i + 1 copies of box 1, and all of them are clicked, so each
    // round scores.
    for (int i = 0; i < count; ++i) {
      see(1);
      for (int j = 0; j <= i; ++j) click(1);
    }
  }
  // Types `name` into the best-score dialog when it shows, and presses Enter.
  void answerBest(const QString& name) {
    asked.clear();
    // Queued with zero delay so it runs from the event loop while the dialog is up; if no modal
    // frmBest is active then, nothing is typed and `asked` stays empty.
    QTimer::singleShot(0, [this, name] {
      auto* dialog = qobject_cast<frmBest*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      asked = dialog->Label1->text();
      // Records whether space.wav had already played by the time the dialog showed.
      spaceBeforeDialog = fake.log.contains("sound space.wav wait");
      QTest::keyClicks(dialog->txtName, name);
      QTest::keyClick(dialog->txtName, Qt::Key_Return);
    });
  }
  QStringList visibleBoxes() const {
    QStringList boxes;
    for (int k = 1; k <= 9; ++k)
      if (!window->picHidden[std::size_t(k)]->isHidden()) boxes << QString::number(k);
    return boxes;
  }
  // Index 1 holds the best of the run and index 2 the all-time best; index 0 of lblScore is the
  // current score.
  QStringList bests() const {
    return {window->lblName[1]->text(), window->lblScore[1]->text(), window->lblName[2]->text(),
            window->lblScore[2]->text()};
  }

  // A QPointer clears itself if the window is deleted, which lets start() open a new one.
  QPointer<frmSimon> window;
  QStringList litAtSounds;
  QStringList messagesAtWaits;
  QString asked;
  bool spaceBeforeDialog = false;
};

TEST_F(SimonWindow, ARoundShowsThePatternWithItsSoundsAndTakesItsRepetition) {
  open();
  EXPECT_TRUE(visibleBoxes().isEmpty()) << "hidden until New Game";
  EXPECT_TRUE(window->cmdSee->isHidden());
  start(3);
  EXPECT_EQ(visibleBoxes(), QStringList({"1", "2", "3"}));
  EXPECT_EQ(window->lblMessage->text(), "\rClick This Button");
  EXPECT_FALSE(window->cmdSee->isHidden());
  EXPECT_EQ(window->lblScore[0]->text(), "0");

  // The first showing flashes box 3 once, red, with the message blank during the flash.
  see(3);
  EXPECT_EQ(fake.log, flash(3));
  EXPECT_EQ(litAtSounds, QStringList{"3 red"});
  EXPECT_EQ(messagesAtWaits, QStringList{""}) << "the message is cleared while it shows";
  EXPECT_TRUE(window->cmdSee->isHidden());
  EXPECT_EQ(window->lblMessage->text(), "Repeat Pattern\rBy Clicking\rOn Boxes");
  EXPECT_FALSE(window->picHidden[3]->lit()) << "the item is back";
  EXPECT_EQ(window->picHidden[3]->shape(), 4);

  clearLogs();
  click(3);
  // A correct click flashes the clicked box, and completing the pattern adds tada and a one-second
  // wait before the score rises.
  EXPECT_EQ(fake.log, flash(3) + QStringList({"sound tada.wav wait", "wait 1"}));
  EXPECT_EQ(messagesAtWaits.last(), "\rGood");
  EXPECT_EQ(window->lblScore[0]->text(), "1");
  EXPECT_EQ(window->lblMessage->text(), "\rClick This Button");
  EXPECT_FALSE(window->cmdSee->isHidden());

  // The next showing repeats the pattern and adds one box; Enter presses See Pattern.
  clearLogs();
  // 0.1 of three boxes lands in box 1's share.
  random.push(0.1);
  QApplication::setActiveWindow(window);
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(fake.log, flash(3) + flash(1));
  EXPECT_EQ(litAtSounds, QStringList({"3 red", "1 red"}));
  clearLogs();
  click(3);
  // After one of two boxes the game gives no verdict, so only the flash is logged.
  EXPECT_EQ(fake.log, flash(3)) << "half the pattern: no verdict yet";
  click(1);
  EXPECT_EQ(window->lblScore[0]->text(), "2");
  EXPECT_TRUE(window->GameRunning());
}

TEST_F(SimonWindow, TheArrowsAndTheDigitsPressTheBoxesAsClicksDo) {
  start(4);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  // Focus must sit on the board cursor, or the key presses below would reach a button.
  ASSERT_EQ(QApplication::focusWidget(), board) << "the boxes, not Help or Stop";
  ASSERT_EQ(board->cellCount(), 4);
  EXPECT_EQ(board->cellName(0), "Box 1, tall rectangle");
  EXPECT_EQ(board->cellName(2), "Box 3, circle");
  struct Step {
    Qt::Key key;
    int box;  // under the cursor after the key
  };
  // Three boxes to a row: 4 lies under 1.
  const Step steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 1},
                        {Qt::Key_Down, 4},  {Qt::Key_Down, 1},  {Qt::Key_End, 4}};
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    EXPECT_EQ(board->current() + 1, step.box) << QTest::toString(step.key);
  }

  // Enter presses See Pattern while it shows, then the box under the cursor.
  random.push(2.5 / 4);
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_TRUE(window->cmdSee->isHidden());
  EXPECT_EQ(fake.log, flash(3));
  clearLogs();
  // Up moves from 4 to 1 and Left wraps from 1 to 3, so Return presses box 3 and completes the
  // pattern.
  QTest::keyClick(board, Qt::Key_Up);
  QTest::keyClick(board, Qt::Key_Left);
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(window->lblScore[0]->text(), "1");
  const QStringList byArrows = fake.log;

  // 1.5 / 4 gives box 2; Return presses See Pattern because it is showing.
  random.push(1.5 / 4);
  QTest::keyClick(board, Qt::Key_Return);
  clearLogs();
  // Digit 5 does nothing with only four boxes, while digits 3 and 2 both move the cursor and press
  // the box.
  QTest::keyClick(board, Qt::Key_5);
  EXPECT_TRUE(fake.log.isEmpty()) << "no fifth box on show";
  QTest::keyClick(board, Qt::Key_3);
  EXPECT_EQ(board->current() + 1, 3);
  QTest::keyClick(board, Qt::Key_2);
  EXPECT_EQ(board->current() + 1, 2);
  EXPECT_EQ(window->lblScore[0]->text(), "2");
  const QStringList byDigits = fake.log;

  // Score 2 beats the empty stored bests, so stopping asks for a name, which answerBest supplies.
  answerBest("Kay");
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  start(4);
  see(3);
  clearLogs();
  click(3);
  // Mouse clicks on the same pattern must log the same flashes and sounds as the key presses did.
  EXPECT_EQ(fake.log, byArrows);
  see(2);
  clearLogs();
  click(3);
  click(2);
  EXPECT_EQ(fake.log, byDigits);
}

TEST_F(SimonWindow, AGameIsPlayedByKeysAloneToItsEndAndTheBestTakesATypedName) {
  start(3);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  // Counts mouse clicks from here on; the test ends by requiring none, so only keys played the
  // game.
  const testing_support::MouseWatch mice;
  // Rounds repeated by the digits and by the arrows and Enter in turn; the pattern grows by
  // 2, 3, 1, 3, and the fourth round goes wrong at its first box.
  const int grows[] = {2, 3, 1, 3};
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    ASSERT_FALSE(window->cmdSee->isHidden());
    random.push((grows[round - 1] - 0.5) / 3);
    QTest::keyClick(board, Qt::Key_Return);  // See Pattern
    ASSERT_EQ(window->game().PatternLength(), round);
    // The name answer is set up before the wrong press, because that press ends the game and opens
    // the dialog.
    if (round == 4) answerBest("Kay");
    // The GameRunning guard stops further presses once the wrong box has ended the game.
    for (int i = 1; i <= round && window->GameRunning(); ++i) {
      // The pattern starts with box 2, so pressing box 1 in round four is wrong at its first box.
      const int box = round == 4 ? 1 : window->game().Pattern(i);
      // Odd rounds press by digit; even rounds go Home then Right to the box and alternate Return
      // and Space.
      if (round % 2) {
        QTest::keyClick(board, Qt::Key(Qt::Key_0 + box));
      } else {
        QTest::keyClick(board, Qt::Key_Home);
        while (board->current() + 1 != box) QTest::keyClick(board, Qt::Key_Right);
        QTest::keyClick(board, i % 2 ? Qt::Key_Return : Qt::Key_Space);
      }
    }
  }
  // Lets queued events finish before the end state is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(window->lblMessage->text(), "\rGame Over");
  EXPECT_EQ(window->lblScore[0]->text(), "3");
  EXPECT_EQ(asked,
            "Congratulations!\rYou have a new high score\rfor the 3 object game.\rType Your Name");
  // The typed name is stored in capitals and takes both bests for three boxes.
  EXPECT_EQ(bests(), QStringList({"KAY", "3", "KAY", "3"}));
  EXPECT_EQ(app::Settings.SimonAllTimeBest[3], 3);
  EXPECT_EQ(mice.clicks(), 0);
}

TEST_F(SimonWindow, AWrongBoxReplaysThePatternAndEndsTheGame) {
  start(3);
  see(3);
  clearLogs();
  click(2);
  // A wrong box flashes that box, plays uhoh and waits, replays the whole pattern, then waits
  // again.
  EXPECT_EQ(fake.log, flash(2) + QStringList({"sound uhoh.wav wait", "wait 1"}) + flash(3) +
                          QStringList{"wait 1"});
  EXPECT_EQ(messagesAtWaits[1], "\rSorry ...\rWatch Again");
  EXPECT_EQ(litAtSounds, QStringList({"2 red", "-", "3 red"}));
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(window->lblMessage->text(), "\rGame Over");
  EXPECT_EQ(window->lblScore[0]->text(), "0");
  EXPECT_TRUE(window->cmdSee->isHidden());
  // The button text returns to E&xit once no game is running, while during a game it acts as Stop.
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  // Score 0: no best and no name asked, though the stored bests are 0 too.
  EXPECT_FALSE(fake.log.contains("sound space.wav wait"));
  EXPECT_EQ(bests(), QStringList({"", "0", "", "0"}));
  EXPECT_EQ(visibleBoxes().size(), 3) << "the boxes stay on show";

  clearLogs();
  click(3);
  EXPECT_TRUE(fake.log.isEmpty()) << "no game, no flash";
}

TEST_F(SimonWindow, BoxClicksCountOnlyAfterSeePattern) {
  open();
  // A box click before any game has started must do nothing.
  window->BoxClicked(1);
  start(2);
  click(1);
  click(2);
  // Clicks before See Pattern produce no flash and no repetition.
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(window->game().RepeatCount(), 0);
  see(2);
  EXPECT_EQ(window->game().Pattern(1), 2);
  click(2);
  EXPECT_EQ(window->game().Score(), 1);
  clearLogs();
  click(2);
  // After a completed repetition See Pattern is showing again, so a box click is ignored.
  EXPECT_TRUE(fake.log.isEmpty()) << "See Pattern is back: ignored";
}

TEST_F(SimonWindow, TwoBoxesShowOnlyTheFirstTwo) {
  start(2);
  EXPECT_EQ(visibleBoxes(), QStringList({"1", "2"}));
  // 0.999 of two boxes gives box 2, and 0.0 then gives box 1.
  random.push(0.999);
  QTest::mouseClick(window->cmdSee, Qt::LeftButton);
  click(2);
  random.push(0.0);
  QTest::mouseClick(window->cmdSee, Qt::LeftButton);
  EXPECT_EQ(window->game().Pattern(1), 2);
  EXPECT_EQ(window->game().Pattern(2), 1);

  // A new game with nine boxes shows them all; back to two hides seven again.
  answerBest("x");
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  start(9);
  EXPECT_EQ(visibleBoxes().size(), 9);
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  start(2);
  EXPECT_EQ(visibleBoxes(), QStringList({"1", "2"}));
}

TEST_F(SimonWindow, TheThreeKindsOfItems) {
  // Items 2, 3, .. 9, 1 in boxes 1..9; the common shape and colour are both 5.
  struct Case {
    int type;
    std::vector<int> shapes, pictures;
  };
  // Type 0 shows colours on the common shape 5, type 1 shows shapes in the common colour 5, and
  // type 2 shows pictures with shape 0.
  const Case cases[] = {
      {0, {5, 5, 5, 5, 5, 5, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1, {2, 3, 4, 5, 6, 7, 8, 9, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {2, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 4, 5, 6, 7, 8, 9, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    start(9, c.type);
    std::vector<int> shapes, pictures;
    QSet<QRgb> middles;
    for (int k = 1; k <= 9; ++k) {
      SimonBox* box = window->picHidden[std::size_t(k)];
      shapes.push_back(box->shape());
      pictures.push_back(box->picture());
      const QImage shot = box->grab().toImage();
      middles.insert(shot.pixel(shot.width() / 2, shot.height() / 2));
    }
    EXPECT_EQ(shapes, c.shapes);
    EXPECT_EQ(pictures, c.pictures);
    if (c.type == 0) {
      // Every box shows a different colour at its middle under type 0.
      EXPECT_EQ(middles.size(), 9) << "nine colours";
      EXPECT_TRUE(middles.contains(ui::qbColor(14).rgb())) << "yellow for item 2";
    }
    if (c.type == 1) {
      // Every shape covers its box's middle, in cyan (colour 5).
      EXPECT_EQ(middles, QSet<QRgb>{ui::qbColor(11).rgb()});
    }
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  }
}

TEST_F(SimonWindow, ColoursAloneTellTheBoxesApartUnlessTheyCarryLettersToo) {
  using testing_support::around;
  using testing_support::pixelsOf;
  const struct {
    int type;
    bool shapes, letters;
  } cases[] = {{0, false, false}, {0, true, true}, {1, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", shapes " << c.shapes);
    app::Preferences.Shapes = c.shapes;
    start(9, c.type);
    for (int k = 1; k <= 9; ++k) {
      const QImage shot = window->picHidden[std::size_t(k)]->grab().toImage();
      const QPointF middle(shot.width() / 2.0, shot.height() / 2.0);
      // The colours' common shape is a flat ellipse, whose fill reaches well to the side.
      const QColor fill = c.type == 0 ? shot.pixelColor(shot.width() / 6, shot.height() / 2)
                                      : shot.pixelColor(middle.toPoint());
      const QRect area = around(middle, 6);
      // The box counts as marked when some pixel near its middle differs from the fill.
      const bool marked = pixelsOf(shot, area, fill) < area.width() * area.height();
      EXPECT_EQ(marked, c.letters) << "box " << k;
      if (!c.letters) continue;
      // White on red and blue, black on the others.
      const bool white = fill == ui::qbColor(12) || fill == ui::qbColor(9);
      // More than four pixels near the middle must be in the letter colour: white on red or blue
      // fills, black on the others.
      EXPECT_GT(pixelsOf(shot, area, white ? Qt::white : Qt::black), 4) << "box " << k;
    }
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  }
}

struct BestCase {
  const char* name;
  int runBest, allTimeBest;  // stored for 3 boxes before the game
  // Three full rounds would score 3; stopping halfway through the third leaves 2.
  int fullRounds;            // repeated in full before Stop; a third is half done
  bool asked, runTaken, allTimeTaken;
};

TEST_F(SimonWindow, BestScoresAskForANameAndTakeTheEqualScores) {
  const BestCase cases[] = {
      {"first best", 0, 0, 2, true, true, true},
      {"equal to the best of the run and the all-time best", 2, 2, 2, true, true, true},
      {"equal to the best of the run, below the all-time best", 2, 5, 2, true, true, false},
      {"below the best of the run", 3, 5, 2, false, false, false},
      {"above both", 1, 1, 2, true, true, true},
  };
  for (const BestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets every setting so each case starts from the same record.
    app::Settings = app::SettingsRecord{};
    app::Settings.SimonSessionBest[3] = std::int16_t(c.runBest);
    app::Settings.SimonSessionName[3] = "RUN";
    app::Settings.SimonAllTimeBest[3] = std::int16_t(c.allTimeBest);
    app::Settings.SimonAllTimeName[3] = "ALL";
    // Bests for four boxes are filled in so the check at the end can show they are untouched.
    app::Settings.SimonSessionBest[4] = 5;
    app::Settings.SimonSessionName[4] = "BOB";
    app::Settings.SimonAllTimeBest[4] = 7;
    app::Settings.SimonAllTimeName[4] = "CY";
    app::Settings.SimonItems = 3;
    const app::SettingsRecord before = app::Settings;
    start(3);
    EXPECT_EQ(bests(), QStringList({"RUN", QString::number(c.runBest), "ALL",
                                    QString::number(c.allTimeBest)}));
    rounds(c.fullRounds);
    see(1);
    click(1);  // halfway through the third
    clearLogs();
    answerBest("zoe, j");
    // Exit acts as Stop during a game, which ends it and may ask for a name.
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);  // Stop
    QCoreApplication::processEvents();
    EXPECT_EQ(window->game().Score(), 2) << "the last pattern repeated in full";
    EXPECT_EQ(window->lblMessage->text(), "\rGame Over");
    EXPECT_EQ(!asked.isEmpty(), c.asked);
    if (c.asked) {
      EXPECT_EQ(asked,
                "Congratulations!\rYou have a new high score\rfor the 3 object "
                "game.\rType Your Name");
      EXPECT_TRUE(spaceBeforeDialog);
    }
    EXPECT_EQ(fake.log, c.asked ? QStringList{"sound space.wav wait"} : QStringList{});
    // The typed "zoe, j" is stored in capitals wherever it takes a best.
    const QString run = c.runTaken ? "ZOE, J" : "RUN";
    const int runBest = c.runTaken ? 2 : c.runBest;
    const QString all = c.allTimeTaken ? "ZOE, J" : "ALL";
    const int allTimeBest = c.allTimeTaken ? 2 : c.allTimeBest;
    EXPECT_EQ(app::Settings.SimonSessionName[3], run);
    EXPECT_EQ(app::Settings.SimonSessionBest[3], runBest);
    EXPECT_EQ(app::Settings.SimonAllTimeName[3], all);
    EXPECT_EQ(app::Settings.SimonAllTimeBest[3], allTimeBest);
    EXPECT_EQ(bests(),
              QStringList({run, QString::number(runBest), all, QString::number(allTimeBest)}));
    // The other box counts are untouched.
    app::SettingsRecord others = app::Settings;
    others.SimonSessionBest[3] = before.SimonSessionBest[3];
    others.SimonSessionName[3] = before.SimonSessionName[3];
    others.SimonAllTimeBest[3] = before.SimonAllTimeBest[3];
    others.SimonAllTimeName[3] = before.SimonAllTimeName[3];
    EXPECT_EQ(others, before);
  }
}

TEST_F(SimonWindow, TheNameDialogHasNoWayOutButItsName) {
  open();
  frmBest dialog(7, window);
  EXPECT_EQ(dialog.windowTitle(), "Simon Says Best Score");
  // The dialog has no close button in its title bar.
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.Label1->text(),
            "Congratulations!\rYou have a new high score\rfor the 7 object game.\rType Your Name");
  dialog.show();
  QTest::keyClick(dialog.txtName, Qt::Key_Escape);
  dialog.close();
  // Escape and close() are both refused, so only OK dismisses it.
  EXPECT_TRUE(dialog.isVisible()) << "neither Escape nor closing leaves it";
  app::Settings.SimonSessionName[7] = "OLD";
  QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // OK with an empty field overwrites the stored run name with an empty string.
  EXPECT_EQ(app::Settings.SimonSessionName[7], "") << "nothing typed: no name";
}

TEST_F(SimonWindow, OnlyTheAllTimeBestsReachTheSettingsFile) {
  start(3);
  rounds(1);
  answerBest("ann");
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  ASSERT_EQ(app::Settings.SimonSessionBest[3], 1);
  // A run best of 4 below the all-time 6 for five boxes, to show which one gets written.
  app::Settings.SimonSessionBest[5] = 4;  // a best of the run below the all-time best
  app::Settings.SimonSessionName[5] = "BOB";
  app::Settings.SimonAllTimeBest[5] = 6;
  app::Settings.SimonAllTimeName[5] = "CY";
  // What the exit writes (the program's real exit is the smoke test's).
  ASSERT_TRUE(app::SaveSettings());
  QFile file(dir.filePath("trova5.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_GE(lines.size(), 10);
  EXPECT_EQ(lines[3], "1,\"ANN\"\r");  // 3 boxes
  EXPECT_EQ(lines[5], "6,\"CY\"\r");   // 5 boxes
  // The run names never reach the file.
  for (const QByteArray& line : lines) EXPECT_FALSE(line.contains("BOB"));
}

TEST_F(SimonWindow, OptionsWriteAtOnceAndTheBestsFollowAtTheNextNewGame) {
  app::Settings.SimonItems = 8;
  app::Settings.SimonSessionBest[9] = 3;
  app::Settings.SimonSessionName[9] = "NINE";
  open();
  auto* dialog = qobject_cast<optSimon*>(window->optionsDialog());
  ASSERT_NE(dialog, nullptr);
  // The options dialog exists as soon as the window opens, but stays hidden.
  EXPECT_FALSE(dialog->isVisible()) << "loaded unseen";
  EXPECT_EQ(dialog->windowTitle(), "Simon Says Options");
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(dialog->optType[1]->isChecked()) << "shapes at a first start";
  EXPECT_EQ(dialog->lblNumber->text(), "8");

  QTest::mouseClick(dialog->optType[2], Qt::LeftButton);
  EXPECT_EQ(app::Settings.SimonType, 2);
  QToolButton* up = dialog->SpinButton1->upButton();
  QToolButton* down = dialog->SpinButton1->downButton();
  // Three ups from 8 stop at 9, and nine downs then stop at 2.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(app::Settings.SimonItems, 9) << "no more than nine";
  EXPECT_EQ(dialog->lblNumber->text(), "9");
  for (int i = 0; i < 9; ++i) QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(app::Settings.SimonItems, 2) << "no fewer than two";
  EXPECT_EQ(dialog->lblNumber->text(), "2");
  dialog->SpinButton1->setFocus();
  QTest::keyClick(dialog->SpinButton1, Qt::Key_Up);
  EXPECT_EQ(app::Settings.SimonItems, 3);

  // Shown by Options, hidden by OK and kept; the bests wait for the next New Game.
  for (int i = 0; i < 6; ++i) QTest::mouseClick(up, Qt::LeftButton);
  QPointer<optSimon> seen;
  // Runs from the event loop once Options shows the dialog, and presses its OK.
  QTimer::singleShot(0, [&] {
    seen = qobject_cast<optSimon*>(window->optionsDialog());
    if (seen) QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
  });
  QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen.data(), dialog);
  EXPECT_FALSE(dialog->isVisible());
  // The shown bests are still those of eight boxes, which are empty, until the next New Game reads
  // the new count.
  EXPECT_EQ(bests(), QStringList({"", "0", "", "0"})) << "still the bests of eight boxes";
  start(9, 2);
  EXPECT_EQ(bests(), QStringList({"NINE", "3", "", "0"}));
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);

  // Closed by its title bar: the choices stay and the dialog loads afresh.
  dialog->close();
  // Runs the pending deletion, so the closed dialog is destroyed and the window reports none.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->optionsDialog(), nullptr);
  QTimer::singleShot(0, [&] {
    seen = qobject_cast<optSimon*>(window->optionsDialog());
    if (seen) {
      // The new dialog reads its choices back from the saved settings.
      EXPECT_TRUE(seen->optType[2]->isChecked());
      EXPECT_EQ(seen->lblNumber->text(), "9");
      QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
    }
  });
  QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
  ASSERT_TRUE(seen);
}

}  // namespace
