// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/awari_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/settings.h"
#include "support/game_window_fixture.h"
#include "support/mouse_watch.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/svg_picture.h"
#include "ui/palette.h"

namespace {

using games::Awari;
using games::frmAwari;
using Pits = std::array<int, 12>;  // seeds in pits 1..12

const QString kBubble = QStringLiteral("sound lgbubble.wav wait");

QStringList repeated(const QString& line, int times) {
  return QStringList(times, line);
}

class AwariWindow : public testing_support::GameWindowTest {
 protected:
  // Opens the window with these options and starts a game dealt by `deal` (one draw for the
  // seed colour, then one for each of pits 1..6) followed by the computer's draws; the log
  // starts with New Game.
  frmAwari* start(int players, int first = 0,
                  std::initializer_list<double> draws = {0, 0, 0, 0, 0, 0, 0}) {
    if (!window) {
      window = open<frmAwari>(games::kAwariGame);
      window->useRandom(random);
      fake.onWait = [this](double) {
        messagesAtWaits << message();
        if (onWait) onWait();
      };
    }
    if (window->GameRunning()) QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    for (double draw : draws) random.push(draw);
    messagesAtWaits.clear();
    newGame(window, players, 4, first);
    return window;
  }
  // A running game of `players` with this position, side `turn` to move.
  void position(int players, const Pits& pits, int turn = 1, int captured1 = 0, int captured2 = 0) {
    start(players);
    Awari& game = window->game();
    for (std::size_t i = 0; i < 12; ++i) game.Seeds[i + 1] = static_cast<std::int16_t>(pits[i]);
    game.Captured = {0, static_cast<std::int16_t>(captured1), static_cast<std::int16_t>(captured2)};
    game.Turn = turn;
    window->showBoard();
    fake.log.clear();
    messagesAtWaits.clear();
  }
  void click(int pit) { QTest::mouseClick(window->picSeeds[std::size_t(pit)], Qt::LeftButton); }
  int shown(int pit) const { return window->picSeeds[std::size_t(pit)]->count(); }
  QString scores() const { return window->lblScore[1]->text() + " " + window->lblScore[2]->text(); }
  // Whether the seed colour shows at the centre of seed k of pit n in the given layout.
  bool seedShows(int n, int k, bool small) const {
    const QImage image = window->picSeeds[std::size_t(n)]->grab().toImage();
    const frmAwari::SeedCircle c = frmAwari::seedCircle(k, small);
    const QPointF at = QPointF(c.x, c.y) / 15.0 * image.devicePixelRatio();
    return image.pixelColor(at.toPoint()) == ui::qbColor(window->SeedColor);
  }

  QPointer<frmAwari> window;
  QStringList messagesAtWaits;
  std::function<void()> onWait;
};

TEST_F(AwariWindow, APitOfTheOtherSideOrAnEmptyPitIsRefusedAndAnIdleBoardTakesNoClick) {
  position(2, {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1});
  struct Case {
    int turn;
    int pit;
  };
  for (const Case& c : {Case{1, 3}, Case{1, 8}, Case{2, 7}}) {
    SCOPED_TRACE(testing::Message() << "side " << c.turn << ", pit " << c.pit);
    window->game().Turn = c.turn;
    fake.log.clear();
    click(c.pit);
    EXPECT_EQ(fake.log, QStringList{"sound uhoh.wav wait"});
    EXPECT_EQ(window->game().Turn, c.turn);
    EXPECT_EQ(shown(c.pit), c.pit == 8 ? 0 : 1);
  }
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  fake.log.clear();
  click(7);
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(window->game().Seeds[7], 1);
}

TEST_F(AwariWindow, SowingDropsOneSeedForEachBubbleAndPassesTheTurn) {
  start(2, 0, {0.0, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});  // five seeds in every pit
  EXPECT_EQ(message(), "\rPlayer 1's Turn\rClick Pit");
  std::vector<std::array<int, 6>> atSounds;  // pits 9..12, 1, 2
  fake.onSound = [&](const QString&) {
    atSounds.push_back({shown(9), shown(10), shown(11), shown(12), shown(1), shown(2)});
  };
  click(9);  // into 10, 11, 12, 1 and 2, which faces pit 11
  EXPECT_EQ(fake.log, repeated(kBubble, 5));
  const std::vector<std::array<int, 6>> expected{{0, 6, 5, 5, 5, 5},
                                                 {0, 6, 6, 5, 5, 5},
                                                 {0, 6, 6, 6, 5, 5},
                                                 {0, 6, 6, 6, 6, 5},
                                                 {0, 6, 6, 6, 6, 6}};
  EXPECT_EQ(atSounds, expected);
  EXPECT_EQ(scores(), "0 0");
  EXPECT_EQ(message(), "\rPlayer 2's Turn\rClick Pit");
}

TEST_F(AwariWindow, TheComputerPausesFlashesItsBowlThenSowsAndCaptures) {
  // One seed in every pit.
  start(1);
  EXPECT_EQ(message(), "\rYour Turn\rClick Pit");
  std::vector<QColor> bowlAtWaits;
  onWait = [&] { bowlAtWaits.push_back(window->shpBowl[5]->fillColor()); };
  random.push(0.5);  // the computer's chance draw
  // Into pit 8, facing pit 5: no capture. The computer's best is then pit 5, into pit 6
  // opposite the emptied pit 7.
  click(7);
  QStringList expected{kBubble, "wait 1"};
  expected << repeated("wait 0.05", 6) << kBubble;
  EXPECT_EQ(fake.log, expected);
  EXPECT_EQ(messagesAtWaits.front(), "\rComputer's\rTurn");
  const QColor red = ui::vbColor(0x000000FF);
  const QColor white = ui::vbColor(0x00FFFFFF);
  const std::vector<QColor> flashes{white, red, white, red, white, red, white};
  EXPECT_EQ(bowlAtWaits, flashes);  // the first is the pause before the flash
  EXPECT_EQ(window->game().Seeds[6], 0);
  EXPECT_EQ(scores(), "0 2");
  EXPECT_EQ(message(), "\rYour Turn\rClick Pit");
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(AwariWindow, TheComputerOpensWhenItGoesFirst) {
  start(1, 1, {0, 0, 0, 0, 0, 0, 0, 0.5});
  QStringList expected{"wait 1"};
  expected << repeated("wait 0.05", 6) << kBubble;
  EXPECT_EQ(fake.log, expected);
  EXPECT_EQ(messagesAtWaits.front(), "\rComputer's\rTurn");
  EXPECT_EQ(scores(), "0 2");  // pit 6 into pit 7, opposite the emptied pit 6
  EXPECT_EQ(window->game().Turn, 1);
  EXPECT_EQ(message(), "\rYour Turn\rClick Pit");
}

TEST_F(AwariWindow, TheEleventhSeedTurnsAPitToSmallSeedsUntilItIsEmptied) {
  struct Case {
    int k;
    bool small;
    frmAwari::SeedCircle circle;
  };
  // Steps of 243 and 248 twips (247.5 rounded to even); 121.5 goes down, 364.5 down, 607.5 up.
  const Case cases[] = {
      {1, false, {122, 124, 112}},  {2, false, {364, 124, 112}}, {3, false, {608, 124, 112}},
      {5, false, {1094, 124, 112}}, {6, false, {122, 372, 112}}, {10, false, {1094, 372, 112}},
      {1, true, {122, 82, 67}},     {6, true, {122, 246, 67}},   {11, true, {122, 410, 67}},
      {15, true, {1094, 410, 67}},  {16, true, {1336, 410, 67}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.k << (c.small ? " small" : " large"));
    EXPECT_EQ(frmAwari::seedCircle(c.k, c.small), c.circle);
  }

  position(2, {1, 1, 1, 1, 1, 1, 1, 1, 10, 1, 1, 1});
  EXPECT_FALSE(window->SmallSeeds[9]);
  EXPECT_TRUE(seedShows(9, 10, false));
  click(8);  // the eleventh seed into pit 9
  EXPECT_TRUE(window->SmallSeeds[9]);
  EXPECT_TRUE(seedShows(9, 11, true));
  click(1);  // Player 2 elsewhere: pit 9 keeps its small seeds
  EXPECT_TRUE(window->SmallSeeds[9]);
  click(9);  // eleven seeds round to pit 8
  EXPECT_FALSE(window->SmallSeeds[9]);
  EXPECT_EQ(shown(9), 0);
  click(6);  // into 7 and 8
  click(8);  // back into pit 9: one large seed
  ASSERT_EQ(shown(9), 1);
  EXPECT_FALSE(window->SmallSeeds[9]);
  EXPECT_TRUE(seedShows(9, 1, false));
  EXPECT_FALSE(seedShows(9, 11, true));
}

TEST_F(AwariWindow, TheEndNamesTheLargerCaptureThenSoundsAndStopSaysSoSilently) {
  struct Case {
    int players;
    int captured1, captured2;
    const char* result;
  };
  const Case cases[] = {
      {1, 1, 2, "You Win!"},       {1, 0, 2, "It's A Draw!"}, {1, 0, 3, "Computer Wins!"},
      {2, 1, 2, "Player 1 Wins!"}, {2, 0, 2, "It's A Draw!"}, {2, 0, 3, "Player 2 Wins!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " players, " << c.result);
    // Side 1's last move captures 2 and leaves side 2 without seeds.
    position(c.players, {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, 1, c.captured1, c.captured2);
    QString atTada;
    fake.onSound = [&](const QString& line) {
      if (line.contains("tada")) atTada = message();
    };
    click(12);
    fake.onSound = nullptr;
    const QString text = QStringLiteral("\rGame Over\r") + c.result;
    EXPECT_EQ(fake.log, (QStringList{kBubble, "sound tada.wav wait"}));
    EXPECT_EQ(atTada, text);
    EXPECT_EQ(message(), text);
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
    EXPECT_EQ(window->game().Seeds[7], 2);  // the board stays on show
  }
  for (int players : {1, 2}) {
    SCOPED_TRACE(testing::Message() << players << " players stopped");
    start(players);
    fake.log.clear();
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_EQ(message(), "\rGame Stopped\r");
    EXPECT_TRUE(fake.log.isEmpty());
  }
}

TEST_F(AwariWindow, AWholeGameAgainstTheComputerIsPlayedByKeysAlone) {
  // One seed in every pit; the computer's draws then run through the six pits in turn.
  start(1);
  struct Cycle : app::Random {
    double next() override { return (n++ % 6 + 0.5) / 6; }
    int n = 0;
  } draws;
  window->useRandom(draws);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  const testing_support::MouseWatch mice;
  // Your pits make the left column: Home, then Down over them to the first that holds seeds
  // as the board reads it.
  for (int move = 0; window->GameRunning() && move < 100; ++move) {
    QTest::keyClick(board, Qt::Key_Home);
    for (int i = 0; i < 6 && board->cellName(board->current()).endsWith(" 0 seeds"); ++i)
      QTest::keyClick(board, Qt::Key_Down);
    ASSERT_TRUE(board->cellName(board->current()).startsWith("Your pit"));
    QTest::keyClick(board, move % 2 ? Qt::Key_Space : Qt::Key_Return);
  }
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(message(), "\rGame Over\rIt's A Draw!");
  EXPECT_EQ(scores(), "6 6") << "every seed captured";
  EXPECT_EQ(fake.log.last(), "sound tada.wav wait");
  EXPECT_EQ(mice.clicks(), 0);
  window->useRandom(random);
}

TEST_F(AwariWindow, TheBoardIsDescribedPitByPitWithTheCaptures) {
  position(1, {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 0}, 1, 6, 7);
  EXPECT_EQ(window->accessibleDescription(),
            "Your pits 1 to 6: 6, 7, 8, 9, 10, 0. Computer's pits 1 to 6: 1, 2, 3, 4, 5, 0. "
            "Captured: You 6, Computer 7");
  EXPECT_EQ(window->picSeeds[5]->accessibleDescription(), "5 seeds");
}

}  // namespace

TEST_F(AwariWindow, KeysGoOverThePitsAsTheyReadAndEnterSowsAsAClickDoes) {
  // One seed in every pit.
  start(1);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board);
  struct Step {
    Qt::Key key;
    const char* name;  // of the pit under the cursor after the key
  };
  const Step steps[] = {
      {Qt::Key_Home, "Your pit 6, 1 seed"},       {Qt::Key_Right, "Computer's pit 1, 1 seed"},
      {Qt::Key_Down, "Computer's pit 2, 1 seed"}, {Qt::Key_Right, "Your pit 5, 1 seed"},
      {Qt::Key_End, "Computer's pit 6, 1 seed"},  {Qt::Key_Down, "Computer's pit 1, 1 seed"},
      {Qt::Key_Up, "Computer's pit 6, 1 seed"},   {Qt::Key_Left, "Your pit 1, 1 seed"},
  };
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    EXPECT_EQ(board->cellName(board->current()), step.name) << QTest::toString(step.key);
  }

  // Two players: the pits are named by theirs; Enter on Player 2's pit is refused, on
  // Player 1's first pit it sows into the second.
  start(2);
  QTest::keyClick(board, Qt::Key_End);
  QTest::keyClick(board, Qt::Key_Return);
  QTest::keyClick(board, Qt::Key_Left);
  EXPECT_EQ(board->cellName(board->current()), "Player 1's pit 1, 1 seed");
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(board->cellName(board->current()), "Player 1's pit 1, 0 seeds");
  EXPECT_EQ(board->cellName(8), "Player 1's pit 2, 2 seeds");
  const QStringList byKeys = fake.log;
  start(2);
  click(6);
  click(7);
  EXPECT_EQ(fake.log, byKeys);
}
