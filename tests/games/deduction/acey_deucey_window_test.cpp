// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/acey_deucey_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "app/settings.h"
#include "games/cards/card_face.h"
#include "support/game_window_fixture.h"
#include "ui/controls/label.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace {

using games::frmAcey;

// Hearts by rank: 2 is card 1 .. 10 card 9, A 13; clubs are 13 higher.
constexpr int k2 = 1, k4 = 3, k5 = 4, k7 = 6, k9 = 8, k10 = 9, kA = 13, kClubs = 13;

// The fixture opens the real window through GameWindowTest and hands it the scripted random
// source, so that the back colour, the shuffle and each outcome come from pushed draws.
class AceyWindow : public testing_support::GameWindowTest {
 protected:
  frmAcey* open() {
    window = GameWindowTest::open<frmAcey>(games::kAceyDeuceyGame);
    window->useRandom(random);
    return window;
  }
  // New Game with the pack starting with `first`, grey backs; the log starts empty.
  void start(const std::vector<int>& first) {
    // `window` is a QPointer, so it reads as null both before the first open and after the window
    // has gone. In either case a fresh window is opened.
    if (!window) open();
    // A first draw of 0 gives grey backs. The shuffle that follows is scripted so that the pack
    // begins with `first`.
    random.push(0);
    testing_support::pushShuffle(random, 52, first);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    // Asserting that no draws remain proves that New Game used exactly the colour draw and the
    // shuffle.
    ASSERT_EQ(random.left(), 0u);
    // Clearing the log here means that later checks see only the sounds made by the hand under
    // test.
    fake.log.clear();
  }
  // Presses the middle card with `bet` on it; the draws are those the outcome takes.
  void settle(int bet, const std::vector<double>& draws, QPoint at = {},
              Qt::MouseButton button = Qt::LeftButton) {
    window->hsbBet->setValue(bet);
    for (double d : draws) random.push(d);
    // The default point, 3480 by 4000 twips, lies inside the middle card's span of 2520..4455 by
    // 2880..5295. A null `at` therefore means pressing the middle card.
    QTest::mouseClick(window, button, {}, at.isNull() ? ui::pointTw(3480, 4000) : at);
  }
  QString faces() const {
    QStringList shown;
    // Slots are read in the order 1, 0, 2 so that the string runs left card, middle card, right
    // card.
    for (int slot : {1, 0, 2}) {
      const games::CardFace* card = window->shpBack[std::size_t(slot)];
      // A hidden card shows "-", a face-down card shows "?", and a face-up card shows its rank.
      shown << (card->isHidden() ? "-" : card->faceUp() ? card->rank() : "?");
    }
    return shown.join(' ');
  }

  QPointer<frmAcey> window;
};

TEST_F(AceyWindow, NewGameDealsTheLowerOpenCardLeftAndTheMiddleFaceDown) {
  app::Settings.AceyHigh = 1234;
  open();
  // Before any game, the first line of the message is blank and the second asks for New Game.
  EXPECT_EQ(message(), "\r\nClick New Game To Start");
  EXPECT_EQ(window->lblHigh->text(), "1,234");
  EXPECT_EQ(faces(), "- - -");
  EXPECT_TRUE(window->hsbBet->isHidden());
  EXPECT_TRUE(window->cmdDeal->isHidden());
  EXPECT_FALSE(window->cmdReset->isHidden());

  start({kA, k2, k7});
  EXPECT_EQ(faces(), "2 ? A");
  // A colour draw of 0 gives back colour 7.
  EXPECT_EQ(window->shpBack[0]->backColor(), ui::qbColor(7));
  EXPECT_EQ(window->shpBack[2]->suit(), games::Suit::Hearts);
  EXPECT_EQ(message(), "Make Your Bet\r\nClick Middle Card");
  EXPECT_EQ(window->lblCards->text(), "49");
  EXPECT_EQ(window->lblScore->text(), "100");
  EXPECT_EQ(window->lblBet->text(), "0");
  EXPECT_EQ(window->hsbBet->maximum(), 100);
  EXPECT_FALSE(window->hsbBet->isHidden());
  EXPECT_TRUE(window->cmdReset->isHidden()) << "Reset only while no game runs";
  EXPECT_EQ(window->accessibleDescription(),
            "Left card: 2 of Hearts; middle card: face down; right card: Ace of Hearts; score 100");
}

// The card's rectangle includes its edges: one pixel beyond any side, or a press on another card,
// must leave it face down and make no sound.
TEST_F(AceyWindow, TheMiddleCardTurnsOnceOnlyByAPressOnItsEdges) {
  start({k5, k9, k7});
  // The card spans 2520..4455 by 2880..5295 twips: pixels 168..297 by 192..353, edges included.
  for (const QPoint outside :
       {QPoint(167, 250), QPoint(298, 250), QPoint(200, 191), QPoint(200, 354), QPoint(40, 250)}) {
    settle(0, {}, outside);
    EXPECT_EQ(faces(), "5 ? 9") << outside.x() << "," << outside.y();
  }
  EXPECT_TRUE(fake.log.isEmpty());
  // The far corner, 297 by 353, still counts as on the card, and the right button turns it just as
  // the left does. The middle card, 7, lies within 5..9, so the bet of 10 wins.
  settle(10, {0.0, 0.0}, {297, 353}, Qt::RightButton);
  EXPECT_EQ(faces(), "5 7 9");
  EXPECT_EQ(random.left(), 0u);
  fake.log.clear();
  // No draws are pushed here; a second press should ask for none, play no sound and leave the
  // score at 110.
  settle(10, {}, {200, 250});
  EXPECT_TRUE(fake.log.isEmpty()) << "a second press changes nothing";
  EXPECT_EQ(window->lblScore->text(), "110");
}

TEST_F(AceyWindow, WinsAndLossesWithAndWithoutABet) {
  struct Case {
    int middle, bet;
    std::vector<double> draws;
    const char* sound;
    const char* words;
    const char* score;
  };
  // Wins take two draws (sound, then words) and losses take one (words only). The three loss
  // phrases with a bet are reached by the draws 0.0, 0.4 and 0.7. A bet of 99 lost leaves 1 point.
  const Case cases[] = {
      {k5 + kClubs, 30, {0.1, 0.0}, "sound conwin.wav", "A Winner!", "130"},
      {k9 + kClubs, 0, {0.9, 0.5}, "sound wow.wav", "Good Choice!", "100"},
      {k7, 100, {0.5, 0.9}, "sound wow.wav", "Big Score!", "200"},
      {k4, 40, {0.0}, "sound boing.wav", "Sorry - You Lose ...", "60"},
      {k10, 40, {0.4}, "sound boing.wav", "Oh No!", "60"},
      {k10, 99, {0.7}, "sound boing.wav", "Watch Your Score!", "1"},
      {k4, 0, {0.0}, "sound chimes.wav", "Smart Bet!", "100"},
      {k4, 0, {0.4}, "sound chimes.wav", "You Played It Safe!", "100"},
      {k10, 0, {0.9}, "sound chimes.wav", "No Loss Here!", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    start({k5, k9, c.middle});
    QStringList seen;
    // The hook records the message at the moment each sound starts, so the test can see that it
    // was cleared before the sound played.
    fake.onSound = [&](const QString&) { seen << message(); };
    settle(c.bet, c.draws);
    fake.onSound = nullptr;
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(seen, QStringList({""})) << "the message is cleared as the sound starts";
    EXPECT_EQ(fake.log, QStringList({c.sound}));
    EXPECT_EQ(message(), c.words);
    EXPECT_EQ(window->lblScore->text(), c.score);
    EXPECT_TRUE(window->hsbBet->isHidden());
    EXPECT_FALSE(window->cmdDeal->isHidden());
    EXPECT_EQ(window->focusWidget(), window->cmdDeal);
    EXPECT_EQ(window->hsbBet->maximum(), window->lblScore->text().toInt());
    // The bet keeps its value, limited to the new maximum. For example, losing 40 leaves 60 points
    // with the bet still at 40, while losing 99 leaves 1 point and cuts the bet to 1.
    EXPECT_EQ(window->lblBet->text(), QString::number(std::min(c.bet, window->hsbBet->maximum())))
        << "the bet stays, within the points";
    EXPECT_TRUE(window->GameRunning());

    // Deal takes the next three cards of the pack. Exit then stops the game so that the next
    // case's start can begin a new one.
    QTest::mouseClick(window->cmdDeal, Qt::LeftButton);
    EXPECT_EQ(window->lblCards->text(), "46");
    EXPECT_EQ(faces(), "2 ? 3") << "the next three cards of the pack: 2, 3 and 4 or 5 of hearts";
    EXPECT_EQ(message(), "Make Your Bet\r\nClick Middle Card");
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  }
}

TEST_F(AceyWindow, AHandPlaysByKeysAsByTheMouse) {
  open();
  // The board cursor offers no cells until cards are on the table.
  EXPECT_EQ(window->boardCursor()->cellCount(), 0) << "no card before New Game";
  start({k5, k9, k7});
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board) << "the middle card, not Help or Stop";
  ASSERT_EQ(board->cellCount(), 1);
  EXPECT_EQ(board->cellName(0), "Middle card, face down");

  // Tab reaches the bet, whose arrows and trough the keys work.
  QTest::keyClick(board, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window->hsbBet);
  // Starting from 0, two PageUps give 20, Right gives 21, PageDown gives 11 and Left gives 10.
  // That matches a page step of 10 and a single step of 1.
  for (const Qt::Key key :
       {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left})
    QTest::keyClick(window->hsbBet, key);
  EXPECT_EQ(window->lblBet->text(), "10");

  QTest::keyClick(window->hsbBet, Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), board);
  // The 7 lies within 5..9, so these two draws settle a win of 10 and the score becomes 110.
  random.push(0.1);
  random.push(0.0);
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(faces(), "5 7 9");
  EXPECT_EQ(board->cellName(0), "Middle card, 7 of hearts");
  EXPECT_EQ(window->lblScore->text(), "110");
  // The sounds from the keyboard hand are kept so they can be compared with the same hand played
  // by mouse below.
  const QStringList byKeys = fake.log;

  // Enter on Deal New Cards deals, and the next bet is played from the board again.
  ASSERT_EQ(QApplication::focusWidget(), window->cmdDeal);
  QTest::keyClick(window->cmdDeal, Qt::Key_Return);
  EXPECT_EQ(faces(), "2 ? 3");
  EXPECT_EQ(window->lblCards->text(), "46");
  EXPECT_EQ(QApplication::focusWidget(), board);
  EXPECT_EQ(board->cellName(0), "Middle card, face down");
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);

  // The same pack and the same draws played by mouse must give the same sound log as playing by
  // keys.
  start({k5, k9, k7});
  settle(10, {0.1, 0.0});
  EXPECT_EQ(fake.log, byKeys);
}

TEST_F(AceyWindow, TheBetLabelFollowsTheThumbAndTheLimitFollowsTheScore) {
  start({k5, k9, k7});
  // While the thumb is held down, the label tracks the slider position before any value is
  // committed.
  window->hsbBet->setSliderDown(true);
  window->hsbBet->setSliderPosition(37);
  EXPECT_EQ(window->lblBet->text(), "37") << "while the thumb is dragged";
  window->hsbBet->setSliderDown(false);
  // A value of 150 is above the 100 points held, so the bar clamps it and the label shows 100.
  window->hsbBet->setValue(150);
  EXPECT_EQ(window->lblBet->text(), "100") << "no more than the points";
}

TEST_F(AceyWindow, SeventeenHandsUseUpThePack) {
  app::Settings.AceyHigh = 500;
  start({});
  for (int hand = 1; hand <= 17; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_EQ(window->lblCards->text(), QString::number(52 - 3 * hand));
    settle(0, {0.0, 0.0});
    // settle pushes two draws each time, but a losing hand uses only one. Resetting the source
    // keeps a leftover draw from being taken by the next hand.
    random = testing_support::ScriptedRandom{};
    if (hand < 17) QTest::mouseClick(window->cmdDeal, Qt::LeftButton);
  }
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(message(), "You're Out of Cards!\r\nGame Over");
  EXPECT_EQ(window->lblCards->text(), "0");
  EXPECT_TRUE(window->cmdDeal->isHidden());
  EXPECT_FALSE(window->cmdReset->isHidden());
  EXPECT_EQ(window->focusWidget(), window->cmdNew);
  // A final score of 100 does not beat the stored 500, so there is no fanfare and the stored high
  // is unchanged.
  EXPECT_FALSE(fake.log.contains("sound tada.wav"));
  EXPECT_EQ(app::Settings.AceyHigh, 500);
  EXPECT_EQ(faces(), "J K Q") << "the last hand stays on the table";
}

TEST_F(AceyWindow, LosingEveryPointEndsTheGameAtOnce) {
  app::Settings.AceyHigh = 0;
  start({k5, k9, k10});
  settle(100, {0.0});
  EXPECT_FALSE(window->GameRunning());
  // No high-score line follows, because a score of 0 never beats even a stored 0.
  EXPECT_EQ(message(), "You're Out of Points!\r\nGame Over") << "no points is no high score";
  EXPECT_EQ(fake.log, QStringList({"sound boing.wav"}));
  EXPECT_EQ(window->lblScore->text(), "0");
  EXPECT_EQ(window->lblHigh->text(), "0");
}

TEST_F(AceyWindow, AStoppedFreshGameSetsANewHighScoreAndResetClearsIt) {
  app::Settings.AceyHigh = 100;
  start({k5, k9, k10});
  // Stopping a game that was just dealt ends it with its opening 100 points, which is then
  // compared with the stored high.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_EQ(message(), "\r\nGame Over") << "100 does not beat 100";
  EXPECT_TRUE(fake.log.isEmpty());

  app::Settings.AceyHigh = 99;
  start({k5, k9, k10});
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_EQ(message(), "\r\nGame Over\r\nNew High Score - Good Job!");
  EXPECT_EQ(fake.log, QStringList({"sound tada.wav"}));
  EXPECT_EQ(app::Settings.AceyHigh, 100);
  EXPECT_EQ(window->lblHigh->text(), "100");
  // Once the game is over, the Stop button reads Exit again.
  EXPECT_EQ(window->cmdExit->text(), "E&xit");
  EXPECT_EQ(window->focusWidget(), window->cmdNew);
  EXPECT_FALSE(window->cmdReset->isHidden());

  // Reset sets the stored high score to 0 and shows it on the window.
  QTest::mouseClick(window->cmdReset, Qt::LeftButton);
  EXPECT_EQ(app::Settings.AceyHigh, 0);
  EXPECT_EQ(window->lblHigh->text(), "0");
}

TEST_F(AceyWindow, NumbersKeepTheirCommaInAnyLanguage) {
  const QLocale before;
  // German formatting would group thousands with a full stop. The high-score label must still use
  // a comma, and the old default is restored afterwards so other tests are unaffected.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  app::Settings.AceyHigh = 27200;
  open();
  EXPECT_EQ(window->lblHigh->text(), "27,200");
  QLocale::setDefault(before);
}

}  // namespace
