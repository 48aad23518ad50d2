// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/concentration_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "app/settings.h"
#include "games/cards/card_face.h"
#include "games/memory/concentration_options.h"
#include "support/game_window_fixture.h"
#include "support/mouse_watch.h"
#include "ui/controls/label.h"
#include "ui/controls/spin_button.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace {

using games::CardFace;
using games::frmConc;
using games::optConc;

// The window's own colour; seenAt calls a place empty only if every pixel of it is this.
const QColor kBackground = ui::vbColor(0x00FFC0FF);

// Fixture that opens the Concentration window once per test, with helpers that click cards and
// read what the screen shows where they lie.
class ConcWindow : public testing_support::GameWindowTest {
 protected:
  // New Game with `cards` dealt in pack order (position p holds card p: ranks 1 1 2 2 ..), or
  // with the cards of `deal` first, red backs with rising hatch; the log starts empty.
  void start(int cards, int players, const std::vector<int>& deal = {}) {
    // The window takes these up at New Game.
    app::Settings.ConcCards = std::int16_t(cards);
    app::Settings.ConcPlayers = std::int16_t(players);
    if (!window) {
      window = open<frmConc>(games::kConcentrationGame);
      window->useRandom(random);
    }
    // The shuffle's draws, then two 0s, which give back colour 12, the red that seenAt looks for.
    testing_support::pushShuffle(random, cards, deal);
    random.push(0);
    random.push(0);
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    // Every queued draw must be used.
    ASSERT_EQ(random.left(), 0u);
    fake.log.clear();
  }
  // The middle of the card at position p, in pixels.
  QPoint middle(int p) const {
    const games::ConcTable& t = window->table();
    // The card's middle: half the card width in from its left, and 487 twips down, about half the
    // 975-twip row pitch.
    return ui::pointTw(t.LeftTw(p) + int(t.cardWidth / 2), t.TopTw(p) + 487);
  }
  void click(int p) { QTest::mouseClick(window, Qt::LeftButton, {}, middle(p)); }
  // What the screen shows in the middle of position p: "back" (the red hatch of the backs these
  // games are dealt with), "empty" (the window's own colour only) or "other".
  QString seenAt(int p) const {
    // A 24 by 24 pixel square around the middle.
    const QImage shot = window->grab(QRect(middle(p) - QPoint(12, 12), QSize(24, 24))).toImage();
    bool red = false, bare = true;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        // Any pixel of colour 12 marks a back; bare holds only while every pixel is the
        // background.
        red = red || shot.pixelColor(x, y) == ui::qbColor(12);
        bare = bare && shot.pixelColor(x, y) == kBackground;
      }
    }
    return red ? "back" : bare ? "empty" : "other";
  }

  QPointer<frmConc> window;
};

TEST_F(ConcWindow, ClicksMapToTheCardRowsAcrossTheScreenWithTheRightAndBottomEdgesOff) {
  start(52, 1);
  // The window is as wide as the screen, and the cards share that width less the margins.
  EXPECT_EQ(window->x(), 0);
  // Card width is the window's width in twips less two 120-twip margins, divided by thirteen.
  EXPECT_DOUBLE_EQ(window->table().cardWidth, (ui::twips(window->width()) - 240) / 13.0);
  const double rightTw = 120 + 13 * window->table().cardWidth;
  // At 15 twips a pixel, the pixel that starts at the right edge is ceil(rightTw / 15): at 19080
  // twips that is 1272, so pixel 1271 is the last one on a card.
  const int lastPixel = int(std::ceil(rightTw / 15)) - 1;  // the last pixel left of the edge
  struct Case {
    QPoint at;
    int picked;  // 0: ignored
  };
  // y 267 px is 4005 twips, in the fourth row, so card 40; 268 px is 4020, the bottom edge; x 7 px
  // is 105 twips, left of the margin; 8 px is 120, on card 1.
  const Case cases[] = {
      {{lastPixel + 1, 10}, 0}, {{lastPixel, 10}, 13}, {{20, 268}, 0},
      {{20, 267}, 40},          {{7, 20}, 0},          {{8, 8}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y()).toStdString());
    QTest::mouseClick(window, Qt::LeftButton, {}, c.at);
    // A first pick moves the slot to 2; an ignored click leaves it at 1.
    EXPECT_EQ(window->game().PickSlot(), c.picked ? 2 : 1);
    if (c.picked) {
      EXPECT_EQ(window->game().Picked(1), c.picked);
      // The second pick is a card of another rank, so the turn misses and both cards turn back,
      // leaving the table as it was for the next case.
      QTest::mouseClick(window, Qt::RightButton, {}, middle(c.picked == 1 ? 3 : 1));
      EXPECT_EQ(window->game().PickSlot(), 1) << "any button picks";
    }
  }
}

TEST_F(ConcWindow, APairShowsForOneSecondThenLeavesItsPlacesEmpty) {
  start(6, 2);
  EXPECT_EQ(seenAt(1), "back");
  click(1);
  // shpCard[1] and shpCard[2] are the faces of the first and second picks, drawn over the picked
  // card's place.
  EXPECT_TRUE(window->shpCard[1]->isVisible());
  EXPECT_TRUE(window->shpCard[1]->geometry().contains(middle(1)));
  EXPECT_EQ(window->shpCard[1]->rank(), "A");
  EXPECT_EQ(window->shpCard[1]->suit(), games::Suit::Spades);
  EXPECT_EQ(window->accessibleDescription(), "5 cards face down; face up: Ace of Spades");

  QStringList shown;
  // Runs during the one-second wait and records what shows while the pair is up.
  fake.onWait = [&](double) {
    shown << QStringLiteral("%1 %2 / %3 %4 / %5")
                 .arg(window->shpCard[1]->isVisible())
                 .arg(window->shpCard[1]->rank())
                 .arg(window->shpCard[2]->isVisible())
                 .arg(window->shpCard[2]->rank())
                 .arg(window->lblMatch[1]->text());
  };
  click(2);
  // The pair sound, then a one-second wait.
  EXPECT_EQ(fake.log, QStringList({"sound conwin.wav", "wait 1"}));
  EXPECT_EQ(shown, QStringList({"1 A / 1 A / 0"})) << "both faces up, the pair not yet counted";
  EXPECT_EQ(window->shpCard[2]->suit(), games::Suit::Diamonds);
  EXPECT_FALSE(window->shpCard[1]->isVisible());
  EXPECT_FALSE(window->shpCard[2]->isVisible());
  // Both places now show only the window's colour, while card 3 still shows its back.
  EXPECT_EQ(seenAt(1), "empty");
  EXPECT_EQ(seenAt(2), "empty");
  EXPECT_EQ(seenAt(3), "back");
  EXPECT_EQ(window->lblMatch[1]->text(), "1");
  EXPECT_EQ(window->accessibleDescription(), "4 cards face down");
  fake.log.clear();
  click(1);
  EXPECT_TRUE(fake.log.isEmpty()) << "an empty place is not picked";
  EXPECT_FALSE(window->shpCard[1]->isVisible());
}

TEST_F(ConcWindow, AMissShowsForOneSecondThenTurnsBothBack) {
  start(6, 1);
  // Card 5 is rank 3 and card 1 is rank 1: a miss.
  click(5);
  QStringList shown;
  fake.onWait = [&](double) {
    shown << QStringLiteral("%1 %2").arg(window->shpCard[1]->rank(), window->shpCard[2]->rank());
    shown << QString::number(window->shpCard[2]->isVisible());
    // Read as it shows, so that a player by ear learns the card before it turns back.
    shown << window->boardCursor()->cellName(0);
  };
  click(1);
  EXPECT_EQ(fake.log, QStringList({"sound boing.wav", "wait 1"}));
  EXPECT_EQ(shown, QStringList({"3 A", "1", "Card 1, ace of spades"}));
  EXPECT_FALSE(window->shpCard[1]->isVisible());
  EXPECT_FALSE(window->shpCard[2]->isVisible());
  EXPECT_EQ(seenAt(1), "back");
  EXPECT_EQ(seenAt(5), "back");
  EXPECT_EQ(window->lblMatch[1]->text(), "0");
  // With one player, the second box counts picks.
  EXPECT_EQ(window->lblMatch[2]->text(), "2") << "two guesses";
}

TEST_F(ConcWindow, TheArrowsGoOverTheCardsAndEnterPicksAsAClickDoes) {
  start(16, 1);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  ASSERT_EQ(QApplication::focusWidget(), board) << "the board, not Help or Stop";
  ASSERT_EQ(board->cellCount(), 16);
  struct Step {
    Qt::Key key;
    int card;  // under the cursor after the key
  };
  // Thirteen cards to a row: 14 lies under 1, and the second row is three cards long.
  const Step steps[] = {{Qt::Key_Down, 14}, {Qt::Key_Right, 15}, {Qt::Key_End, 16},
                        {Qt::Key_Left, 15}, {Qt::Key_Up, 2},     {Qt::Key_Home, 1},
                        {Qt::Key_Left, 13}, {Qt::Key_Right, 1}};
  // Left from the first card wraps to 13 at the end of its row, and Right from 13 goes back to 1.
  for (const Step& step : steps) {
    QTest::keyClick(board, step.key);
    EXPECT_EQ(board->current() + 1, step.card) << QTest::toString(step.key);
  }

  // Cards 3 and 1 miss, then 1 and 2 pair (the ranks lie 1 1 2 2 ..).
  auto names = [&] {
    QStringList shown;
    for (int i = 0; i < 4; ++i) shown << board->cellName(i);
    return shown;
  };
  // Two steps right to card 3, which Return picks face up.
  QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(names(), QStringList({"Card 1, face down", "Card 2, face down", "Card 3, 2 of spades",
                                  "Card 4, face down"}));
  QTest::keyClick(board, Qt::Key_Home);
  // Space on card 1 completes the miss; both cards go back down after the wait.
  QTest::keyClick(board, Qt::Key_Space);
  EXPECT_EQ(board->cellName(0), "Card 1, face down") << "back down after the miss";
  // Space picks card 1 again, now as a first pick.
  QTest::keyClick(board, Qt::Key_Space);
  EXPECT_EQ(board->cellName(0), "Card 1, ace of spades");
  QTest::keyClick(board, Qt::Key_Right);
  // Card 2, the other ace, makes the pair, and both places read as taken.
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(names(), QStringList({"Card 1, taken", "Card 2, taken", "Card 3, face down",
                                  "Card 4, face down"}));
  const QStringList byKeys = fake.log;
  const QString guesses = window->lblMatch[2]->text();

  // Stopped and started again with the same deal, the same picks by mouse must give the same
  // sounds and guesses.
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  start(16, 1);
  for (int p : {3, 1, 1, 2}) click(p);
  EXPECT_EQ(fake.log, byKeys);
  EXPECT_EQ(window->lblMatch[2]->text(), guesses);
  EXPECT_EQ(window->lblMatch[2]->text(), "4");
}

TEST_F(ConcWindow, AWholeGameIsPlayedByKeysAloneReadingTheCardsAsTheyTurnUp) {
  struct Case {
    int cards, players;
    std::vector<int> deal;  // ranks 2 3 1 3 1 2 for the six: two misses before the pairs
    const char* ended;
    const char* counts;
  };
  const Case cases[] = {
      {2, 1, {}, "\rGame Over", "1 2"},
      {6, 2, {3, 5, 1, 6, 2, 4}, "Game Over\rPlayer 1 Wins!", "3 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ended);
    start(c.cards, c.players, c.deal);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    app::BoardCursor* board = window->boardCursor();
    ASSERT_EQ(QApplication::focusWidget(), board);
    // Counts mouse clicks while it lives, so the game must be won by keys alone.
    const testing_support::MouseWatch mice;

    // A player who remembers the rank of every card the board has named face up.
    std::map<int, QString> rankAt;  // by place (0-based)
    auto look = [&] {
      for (int i = 0; i < board->cellCount(); ++i) {
        // The text after "Card n, ": face down, taken, or the card's name.
        const QString what = board->cellName(i).section(", ", 1);
        // Only the first word, the rank, is kept; a later sighting overwrites it.
        if (what != "face down" && what != "taken") rankAt[i] = what.section(' ', 0, 0);
      }
    };
    // Catches both cards of a miss before they turn back.
    fake.onWait = [&](double) { look(); };  // both faces are up while the turn's sound plays
    auto down = [&](int i) { return board->cellName(i).endsWith(", face down"); };
    auto pick = [&](int place) {
      QTest::keyClick(board, Qt::Key_Home);
      // Steps right place % 13 times from Home, which reaches the place only within the first row;
      // the check below confirms it.
      for (int i = 0; i < place % 13; ++i) QTest::keyClick(board, Qt::Key_Right);
      EXPECT_EQ(board->current(), place);
      // Odd places are picked by Space and even ones by Return, so both keys are used.
      QTest::keyClick(board, place % 2 ? Qt::Key_Space : Qt::Key_Return);
      look();
    };
    // A place still face down: one known to hold `rank` (any unknown one if empty), not `but`.
    auto find = [&](const QString& rank, int but) {
      for (int i = 0; i < board->cellCount(); ++i) {
        if (i != but && down(i) &&
            (rank.isEmpty() ? !rankAt.count(i) : rankAt.count(i) && rankAt[i] == rank))
          return i;
      }
      return -1;
    };
    // At most twice as many turns as cards, so the loop ends even if the game does not; with the
    // six-card deal, ranks 2 3 1 3 1 2, places 0 and 1, then 2 and 3, miss and pass the turn to
    // player 2 and back, then player 1 pairs 1 with 3, 4 with 2 and 5 with 0.
    for (int turn = 0; window->GameRunning() && turn < c.cards * 2; ++turn) {
      int first = -1;
      // The first face-down place whose known rank is also known at another face-down place.
      for (const auto& [place, rank] : rankAt) {
        if (first < 0 && down(place) && find(rank, place) >= 0) first = place;
      }
      if (first < 0) first = find({}, -1);
      pick(first);
      // The first card's rank was learned as it turned up; a known partner is picked if there is
      // one, otherwise another unknown place.
      const int second = find(rankAt[first], first);
      pick(second >= 0 ? second : find({}, first));
    }
    fake.onWait = nullptr;
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(message(), c.ended);
    EXPECT_EQ(window->lblMatch[1]->text() + " " + window->lblMatch[2]->text(), c.counts);
    EXPECT_EQ(mice.clicks(), 0);
  }
}

TEST_F(ConcWindow, MessagesAndCountsFollowEveryPickForOneAndTwoPlayers) {
  struct Step {
    int pick;
    const char* message;
    const char* counts;  // the two score boxes
  };
  struct Case {
    int cards, players;
    std::vector<Step> steps;
    const char* ended;  // the end sound, if the table is cleared
  };
  // In the one-player cases the first box counts pairs and the second counts every pick; with two
  // players each box holds one player's pairs.
  const Case cases[] = {
      {4,
       1,
       {{1, "\rPick Another Card", "0 1"},
        {3, "\rPick a Card", "0 2"},
        {3, "\rPick Another Card", "0 3"},
        {4, "\rPick A Card", "1 4"},
        {1, "\rPick Another Card", "1 5"},
        {2, "\rGame Over", "2 6"}},
       "sound tada.wav wait"},
      {4,
       2,
       {{1, "Player 1\rPick Another Card", "0 0"},
        {3, "Player 2\rPick a Card", "0 0"},
        {3, "Player 2\rPick Another Card", "0 0"},
        {4, "Player 2\rPick Again", "0 1"},
        {1, "Player 2\rPick Another Card", "0 1"},
        {2, "Game Over\rPlayer 2 Wins!", "0 2"}},
       "sound tada.wav wait"},
      {2,
       2,
       {{2, "Player 1\rPick Another Card", "0 0"}, {1, "Game Over\rPlayer 1 Wins!", "1 0"}},
       "sound tada.wav wait"},
      {8,
       2,
       {{1, "Player 1\rPick Another Card", "0 0"},
        {2, "Player 1\rPick Again", "1 0"},
        {3, "Player 1\rPick Another Card", "1 0"},
        {4, "Player 1\rPick Again", "2 0"},
        {5, "Player 1\rPick Another Card", "2 0"},
        {7, "Player 2\rPick a Card", "2 0"},
        {1, "Player 2\rPick a Card", "2 0"},  // an empty place: nothing happens
        {5, "Player 2\rPick Another Card", "2 0"},
        {5, "Player 2\rPick Another Card", "2 0"},  // the card already up: nothing either
        {6, "Player 2\rPick Again", "2 1"},
        {7, "Player 2\rPick Another Card", "2 1"},
        {8, "Game Over\rIt's a Tie!", "2 2"}},
       "sound tada.wav wait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps.back().message);
    start(c.cards, c.players);
    // Before any pick, the message names whose turn it is only when there are two players.
    EXPECT_EQ(message(), c.players == 2 ? "Player 1\rPick a Card" : "\rPick a Card");
    // The second box is headed for the second player or, with one player, for guesses.
    EXPECT_EQ(window->findChild<ui::Label*>("lblP2")->text(),
              c.players == 2 ? "Player 2 Matches" : "\rGuesses");
    for (const Step& s : c.steps) {
      click(s.pick);
      EXPECT_EQ(message(), s.message) << "after " << s.pick;
      EXPECT_EQ(window->lblMatch[1]->text() + " " + window->lblMatch[2]->text(), s.counts)
          << "after " << s.pick;
    }
    EXPECT_FALSE(window->GameRunning());
    // Every case clears the table and ends on the fanfare.
    EXPECT_EQ(fake.log.last(), c.ended);
    EXPECT_EQ(window->cmdExit->text(), "E&xit");
  }
}

TEST_F(ConcWindow, StopLeavesAFaceUpAndNewGameClearsTheTable) {
  start(6, 2);
  // Card 4, a 2, is picked face up and left that way by Stop.
  click(4);
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  EXPECT_FALSE(window->GameRunning());
  EXPECT_EQ(message(), "\rGame Over") << "a stopped game has no winner";
  EXPECT_TRUE(window->shpCard[1]->isVisible());
  EXPECT_EQ(window->shpCard[1]->rank(), "2");
  fake.log.clear();
  click(3);
  // After Stop a click picks nothing and sounds nothing.
  EXPECT_TRUE(fake.log.isEmpty());
  EXPECT_EQ(window->game().PickSlot(), 2) << "no pick after the end";

  app::Settings.ConcPlayers = 1;
  start(4, 1);
  // New Game takes the face off the table and zeroes the counts.
  EXPECT_FALSE(window->shpCard[1]->isVisible());
  EXPECT_EQ(window->lblMatch[2]->text(), "0");
  EXPECT_EQ(window->findChild<ui::Label*>("lblP2")->text(), "\rGuesses");
  EXPECT_EQ(window->accessibleDescription(), "4 cards face down");
}

TEST_F(ConcWindow, OptionsWriteAtOnceAndTheSpinStopsAtBothEnds) {
  // Opened without a game, so the dialog is seen just as loaded.
  window = open<frmConc>(games::kConcentrationGame);
  auto* dialog = qobject_cast<optConc*>(window->optionsDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isVisible()) << "loaded unseen";
  EXPECT_EQ(dialog->windowTitle(), "Concentration Options");
  EXPECT_TRUE(dialog->optPlayer[1]->isChecked()) << "two players at a first start";
  EXPECT_EQ(dialog->lblNumber->text(), "36");
  // The player buttons write the setting at once.
  QTest::mouseClick(dialog->optPlayer[0], Qt::LeftButton);
  EXPECT_EQ(app::Settings.ConcPlayers, 1);

  QToolButton* up = dialog->SpinButton1->upButton();
  QToolButton* down = dialog->SpinButton1->downButton();
  // Each click steps by two: eight ups from 36 reach 52 and the ninth stays there; thirty downs
  // end at 2.
  for (int i = 0; i < 9; ++i) QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(app::Settings.ConcCards, 52);
  EXPECT_EQ(dialog->lblNumber->text(), "52");
  for (int i = 0; i < 30; ++i) QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(app::Settings.ConcCards, 2);
  EXPECT_EQ(dialog->lblNumber->text(), "2");

  // Whatever count it is given, the spin never steps past an end.
  for (const auto& [start, upTwice, downTwice] :
       {std::tuple{51, 52, 47}, {3, 7, 2}, {53, 53, 49}, {1, 5, 1}}) {
    // A count beyond an end is left alone, and a step that would pass an end stops on it: 51 goes
    // up to 52 and stays, 53 cannot go up but steps down to 51 and 49, and 3 goes down to 2.
    app::Settings.ConcCards = std::int16_t(start);
    // A fresh dialog reads the count the setting holds.
    optConc fresh;
    QTest::mouseClick(fresh.SpinButton1->upButton(), Qt::LeftButton);
    QTest::mouseClick(fresh.SpinButton1->upButton(), Qt::LeftButton);
    EXPECT_EQ(app::Settings.ConcCards, upTwice) << "from " << start;
    // Reset before the downs; since 51 then gives 49 and 47, each step works from the setting as
    // it stands, not from the count the ups left.
    app::Settings.ConcCards = std::int16_t(start);
    QTest::mouseClick(fresh.SpinButton1->downButton(), Qt::LeftButton);
    QTest::mouseClick(fresh.SpinButton1->downButton(), Qt::LeftButton);
    EXPECT_EQ(app::Settings.ConcCards, downTwice) << "from " << start;
  }
  // Restored to 36, the count shown at the start.
  app::Settings.ConcCards = 36;

  // Shown by Options and hidden by OK; closing it by the title bar is the same.
  QPointer<optConc> seen;
  // Runs once the dialog is up, inside its event loop, and presses OK.
  QTimer::singleShot(0, [&] {
    seen = qobject_cast<optConc*>(window->optionsDialog());
    if (seen) QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
  });
  QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
  ASSERT_TRUE(seen);
  EXPECT_FALSE(seen->isVisible());
  // This time the dialog is closed as if by its title bar.
  QTimer::singleShot(0, [&] { seen->close(); });
  QTest::mouseClick(window->cmdOptions, Qt::LeftButton);
  // Deferred deletions are run, so a dialog deleted on close clears the QPointer.
  flushDeletes();
  EXPECT_FALSE(seen) << "made afresh next time";
  // The player count written earlier outlives the dialog.
  EXPECT_EQ(app::Settings.ConcPlayers, 1);
}

}  // namespace
