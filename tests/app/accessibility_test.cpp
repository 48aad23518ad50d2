// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QTest>

#include "app/game_window.h"
#include "app/settings.h"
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
#include "support/game_window_fixture.h"
#include "support/qt_printers.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/svg_picture.h"
#include "ui/help_viewer.h"

namespace {

// What a screen reader is told about a widget.
QAccessible::Role role(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->role();
}
QString name(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class Accessibility : public testing_support::GameWindowTest {
 protected:
  void SetUp() override {
    // Before the menu is made: a window's accessible view is made once, with it.
    ui::installAccessibility();
    GameWindowTest::SetUp();
  }
};

// Three kinds of window are checked in turn: the menu, a Drop Four game window with its message
// label, choice frame and options dialog, and a help viewer made after the game has been left by
// its Exit button.
TEST_F(Accessibility, WindowsDialogsLabelsAndPicturesTellWhatTheyAre) {
  EXPECT_EQ(role(menu.get()), QAccessible::Window);
  EXPECT_EQ(name(menu.get()), "Trovalo, Version 5.0");
  EXPECT_EQ(role(menu->Image1), QAccessible::Graphic);
  EXPECT_EQ(role(menu->cmdExit), QAccessible::Button);

  menu->OpenGame(games::kDropFourGame);
  auto* game = qobject_cast<app::GameWindow*>(menu->currentGame());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(role(game), QAccessible::Window);
  EXPECT_EQ(name(game), "Drop Four");
  ASSERT_NE(game->lblMessage, nullptr);
  EXPECT_EQ(role(game->lblMessage), QAccessible::StaticText);
  ASSERT_NE(game->fraChoice, nullptr);
  EXPECT_EQ(role(game->fraChoice), QAccessible::Grouping);
  ASSERT_NE(game->optionsDialog(), nullptr);
  EXPECT_EQ(role(game->optionsDialog()), QAccessible::Dialog);
  game->cmdExit->click();

  ui::HelpViewer help;
  EXPECT_EQ(role(&help), QAccessible::Window);
}

// Carriage returns in a label's text are read as spaces, a leading one dropped: "\rYour Turn" is
// named "Your Turn" and "Game Over\rYou Win!" is named "Game Over You Win!". An empty label is
// named from its object name: "lblMessage" gives "Message", "lblPlayer1" gives "Player 1" and
// "lblBestScore" gives "Best Score".
TEST_F(Accessibility, ALabelIsNamedByWhatItShowsOrWhileEmptyByItsPart) {
  struct Case {
    const char* objectName;
    const char* text;
    const char* name;
  };
  const Case cases[] = {
      {"lblMessage", "\rYour Turn", "Your Turn"},
      {"lblMessage", "Game Over\rYou Win!", "Game Over You Win!"},
      {"lblMessage", "", "Message"},
      {"lblPlayer1", "", "Player 1"},
      {"lblBestScore", "", "Best Score"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objectName + std::string(" \"") + c.text + "\"");
    ui::Label label(menu.get());
    label.setObjectName(c.objectName);
    // Setting "Something" first makes the case's text a real change, so the name is checked on a
    // label that was emptied as well as on one that was never filled.
    label.setText(QStringLiteral("Something"));
    label.setText(QString::fromUtf8(c.text));
    EXPECT_EQ(role(&label), QAccessible::StaticText);
    EXPECT_EQ(name(&label), c.name);
  }
}

// The ring shows only after focus moves by key, a mouse click hides it, and the next Tab shows it
// again.
TEST_F(Accessibility, KeysShowARingRoundTheFocusedControlAndAClickPutsItAway) {
  ui::installFocusMark();
  menu->show();
  QApplication::setActiveWindow(menu.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
  // The ring is looked up by its object name on each call, because it may not exist until the
  // first key.
  auto ring = [this] { return menu->findChild<QWidget*>(QStringLiteral("focusRing")); };
  // Before any key the ring may not have been made at all, so either state passes.
  EXPECT_TRUE(ring() == nullptr || !ring()->isVisible()) << "no ring before a key";

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(ring(), nullptr);
  ASSERT_TRUE(ring()->isVisible());
  // The two geometries are compared as given, which holds only while the ring and the focused
  // control have the same parent.
  EXPECT_TRUE(ring()->geometry().contains(focus->geometry()));
  // Black inside white, whatever lies round the button.
  const QImage shot = menu->grab().toImage();
  const QPoint corner = ring()->geometry().topLeft();
  // The samples lie 1 and 3 pixels in from the ring's left edge and 8 down from its top, so they
  // depend on the widths of the ring's strokes; a change to how the ring is drawn moves them.
  EXPECT_EQ(shot.pixelColor(corner + QPoint(1, 8)), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(corner + QPoint(3, 8)), QColor(Qt::black));

  // A plain click on the menu's own surface at (5, 5) ends keyboard mode, and the ring hides.
  QTest::mouseClick(menu.get(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(ring()->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(ring()->isVisible());
  menu->hide();
}

// Every object under `at` that a screen reader meets without a name, by its role and where it
// lies in the tree.
void collectUnnamed(QAccessibleInterface* at, const QString& path, QStringList& unnamed) {
  // The tree is walked depth first. A path such as "/0/3" gives the child index at each level,
  // counted from the window down.
  for (int i = 0; i < at->childCount(); ++i) {
    QAccessibleInterface* child = at->child(i);
    // ASSERT_NE in a void helper returns only from this call. The test is marked failed, but the
    // caller carries on.
    ASSERT_NE(child, nullptr) << path.toStdString() << " child " << i;
    const QString here = path + QStringLiteral("/") + QString::number(i);
    // The name is trimmed, so a name made only of spaces counts as none.
    if (child->text(QAccessible::Name).trimmed().isEmpty())
      unnamed << here + QStringLiteral(" role ") + QString::number(child->role());
    collectUnnamed(child, here, unnamed);
  }
}

// A change in the number of games fails here before the loop runs. Each window is left, and its
// deletion flushed, before the next one opens.
TEST_F(Accessibility, EveryObjectOfAGameWindowHasANameAndHiddenOnesAreLeftOut) {
  ASSERT_EQ(app::Games().size(), 15u);
  for (const app::GameEntry* game : app::Games()) {
    SCOPED_TRACE(game->caption);
    menu->OpenGame(*game);
    auto* window = qobject_cast<app::GameWindow*>(menu->currentGame());
    ASSERT_NE(window, nullptr);
    QStringList unnamed;
    // Controls that are hidden must not appear in the accessible tree, so only the parts a reader
    // can reach are collected, starting from an empty path.
    collectUnnamed(QAccessible::queryAccessibleInterface(window), {}, unnamed);
    EXPECT_EQ(unnamed, QStringList());
    window->cmdExit->click();
    flushDeletes();
  }
}

// These three settings fix which colour buttons the Codebreaker window shows. The "Colors" frame
// must then expose 12 named children, and a button named "Aqua (Q)" must not be among them.
TEST_F(Accessibility, AFrameWithACaptionListsOnlyTheChoicesOnShow) {
  app::Settings.CodePositions = 4;
  app::Settings.CodeColors = 6;
  app::Settings.CodeRepeat = 1;
  auto* window = open<games::frmCode>(games::kCodebreakerGame);
  ASSERT_NE(window, nullptr);
  auto* colours = window->findChild<QGroupBox*>("Frame1");
  ASSERT_NE(colours, nullptr);
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(colours);
  EXPECT_EQ(frame->text(QAccessible::Name), "Colors");
  QStringList children;
  for (int i = 0; i < frame->childCount(); ++i)
    children << frame->child(i)->text(QAccessible::Name);
  // On failure the joined names are printed, so a count that is off shows which children were
  // counted.
  EXPECT_EQ(children.size(), 12) << children.join(", ").toStdString();
  EXPECT_FALSE(children.contains("Aqua (Q)"));
  window->cmdExit->click();
}

// The Drop Four board is exposed as a list of 7 column items. Each item's name tells the column
// and what lies in it, and its focused state follows the keyboard cursor.
TEST_F(Accessibility, TheBoardIsAListOfNamedCellsWhoseFocusFollowsTheCursor) {
  auto* window = open<games::frmFour>(games::kDropFourGame);
  ASSERT_NE(window, nullptr);
  newGame(window, 2, 4, 0);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  app::BoardCursor* board = window->boardCursor();
  // Starting a game puts focus on the board cursor, and the accessible list is taken from that
  // widget.
  ASSERT_EQ(QApplication::focusWidget(), board);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(board);
  EXPECT_EQ(list->role(), QAccessible::List);
  ASSERT_EQ(list->childCount(), 7);
  EXPECT_EQ(list->child(2)->role(), QAccessible::ListItem);
  EXPECT_EQ(list->child(2)->text(QAccessible::Name), "Column 3, empty");
  // indexOfChild must give back the index that child() was called with, so a screen reader can map
  // an item to its position.
  EXPECT_EQ(list->indexOfChild(list->child(2)), 2);

  // The cursor starts on the first column at index 0, so two presses of Right leave it on index 2,
  // the third column.
  QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_Right);
  EXPECT_TRUE(list->child(2)->state().focused);
  EXPECT_FALSE(list->child(0)->state().focused);
  EXPECT_EQ(list->focusChild(), list->child(2));

  // A screen reader's press on a cell acts as Enter on it does.
  list->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(list->child(4)->text(QAccessible::Name), "Column 5, orange");
  EXPECT_EQ(name(window->lblMessage), "Player 2's Turn Click Column");
  window->cmdExit->click();
}

// A score label is named with its owner's word before its count: Reverse gives "Red: 2" and "Blue:
// 2", and Awari with one player gives "You: 0" and "Computer: 0".
TEST_F(Accessibility, CountsReadWithTheWordsOrTheKeyThatSayWhoseTheyAre) {
  struct Case {
    const app::GameEntry* game;
    const char* objectName;
    const char* name;
  };
  const Case cases[] = {
      {&games::kReverseGame, "lblScore1", "Red: 2"},
      {&games::kReverseGame, "lblScore2", "Blue: 2"},
      {&games::kAwariGame, "lblScore1", "You: 0"},
      {&games::kAwariGame, "lblScore2", "Computer: 0"},
  };
  // The Awari setting is made once, before the loop, because each Awari window reads it when it
  // opens.
  app::Settings.AwariPlayers = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objectName);
    menu->OpenGame(*c.game);
    auto* window = qobject_cast<app::GameWindow*>(menu->currentGame());
    ASSERT_NE(window, nullptr);
    auto* label = window->findChild<ui::Label*>(c.objectName);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(name(label), c.name);
    window->cmdExit->click();
    flushDeletes();
  }
}

// The Jelly Beans frame is named by its caption. Before a game starts, only the buttons for 1, 2
// and 3 are on show and listed.
TEST_F(Accessibility, ACaptionedFrameIsNamedByItsCaptionAndListsOnlyTheButtonsOnShow) {
  menu->OpenGame(games::kJellyBeansGame);
  auto* window = qobject_cast<app::GameWindow*>(menu->currentGame());
  ASSERT_NE(window, nullptr);
  auto* frame = window->findChild<QGroupBox*>(QStringLiteral("fraBeans"));
  ASSERT_NE(frame, nullptr);
  QAccessibleInterface* group = QAccessible::queryAccessibleInterface(frame);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name), "Beans to Remove");
  QStringList buttons;
  for (int i = 0; i < group->childCount(); ++i) buttons << group->child(i)->text(QAccessible::Name);
  EXPECT_EQ(buttons, QStringList({"1", "2", "3"})) << "the counts not offered before a game";
  window->cmdExit->click();
}

}  // namespace
