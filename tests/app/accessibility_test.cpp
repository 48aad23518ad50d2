// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "app/game_window.h"
#include "games/board/drop_four_window.h"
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
    label.setText(QStringLiteral("Something"));
    label.setText(QString::fromUtf8(c.text));
    EXPECT_EQ(role(&label), QAccessible::StaticText);
    EXPECT_EQ(name(&label), c.name);
  }
}

}  // namespace
