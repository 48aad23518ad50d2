// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "support/qt_printers.h"
#include "ui/help_viewer.h"

namespace {

const QString kHelpFile = QStringLiteral(TROVALO_TEST_APP_DIR "trova.hlp");

TEST(HelpFile, HasTheContentsAndATopicForEveryGameWindowAndNoDeadLinks) {
  const ui::HelpDocument doc = ui::HelpDocument::read(kHelpFile);
  ASSERT_TRUE(doc.loaded);
  for (int context : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}) {
    const QString id = ui::helpTopicId(context);
    ASSERT_TRUE(doc.sections.contains(id)) << id.toStdString();
    EXPECT_GT(doc.sections[id].size(), 200) << id.toStdString();
  }
  static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
  for (auto section = doc.sections.cbegin(); section != doc.sections.cend(); ++section) {
    for (auto it = link.globalMatch(section.value()); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(doc.sections.contains(target))
          << section.key().toStdString() << " links to " << target.toStdString();
    }
  }
}

TEST(HelpViewer, ShowsATopicFollowsLinksAndGoesBack) {
  ui::HelpViewer viewer;
  viewer.showTopic(kHelpFile, 7);
  EXPECT_EQ(viewer.currentTopic(), "topic-7");
  EXPECT_TRUE(viewer.shownText().contains("Drop Four"));
  auto* browser = viewer.findChild<QTextBrowser*>("helpText");
  ASSERT_NE(browser, nullptr);
  emit browser->anchorClicked(QUrl("#contents"));
  EXPECT_EQ(viewer.currentTopic(), "contents");
  auto* back = viewer.findChild<QPushButton*>("cmdBack");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(viewer.currentTopic(), "topic-7");
  EXPECT_FALSE(back->isEnabled());
}

TEST(HelpViewer, ReportsAMissingFileOrTopicInItself) {
  QTemporaryDir dir;
  ui::HelpViewer viewer;
  viewer.showTopic(dir.filePath("trova.hlp"), 3);
  EXPECT_EQ(viewer.currentTopic(), QString());
  EXPECT_TRUE(viewer.shownText().contains("could not be opened"));
  EXPECT_TRUE(viewer.isVisible());

  viewer.showTopic(kHelpFile, 15);
  EXPECT_EQ(viewer.currentTopic(), QString());
  EXPECT_TRUE(viewer.shownText().contains("has no topic \"topic-15\""));
}

TEST(HelpViewer, StandsBesideTheWindowThatAskedForItOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* where;
    QRect owner;
  };
  // Windows with room beside them, on one side or another.
  const Case cases[] = {
      {"top left corner", QRect(area.topLeft(), QSize(240, 180))},
      {"right edge", QRect(area.right() - 239, area.top() + 60, 240, 180)},
      {"across the top", QRect(area.left(), area.top(), area.width(), 150)},
      {"across the bottom", QRect(area.left(), area.bottom() - 149, area.width(), 150)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    QWidget owner(nullptr, Qt::Window);
    owner.setGeometry(c.owner);
    owner.show();
    ui::HelpViewer viewer;
    viewer.showTopic(kHelpFile, 7, &owner);
    EXPECT_FALSE(viewer.frameGeometry().intersects(owner.frameGeometry()));
    EXPECT_TRUE(area.contains(viewer.frameGeometry()));
  }
}

TEST(HelpViewer, FindsRoomBesideTheMenuAndAGameWindowOnCommonScreens) {
  // Sizes with the frame, as the window manager adds one; each window centred. A small
  // screen leaves no room beside a game window, but some below the menu.
  const QSize viewer(620 + 2, 520 + 24), minimum(300 + 2, 180 + 24);
  const QSize menu(622 + 2, 262 + 24), game(549 + 2, 346 + 24);
  const struct {
    QSize screen;
    QSize window;
  } cases[] = {
      {{1024, 768}, menu}, {{1280, 800}, menu},  {{1280, 800}, game},  {{1366, 768}, menu},
      {{1366, 768}, game}, {{1920, 1080}, menu}, {{1920, 1080}, game},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << ", "
                                    << c.window.width() << "x" << c.window.height());
    const QRect area(QPoint(0, 0), c.screen);
    const QRect owner(QPoint((c.screen.width() - c.window.width()) / 2,
                             (c.screen.height() - c.window.height()) / 2),
                      c.window);
    const QRect placed = ui::placeBeside(owner, viewer, minimum, area);
    EXPECT_FALSE(placed.intersects(owner));
    EXPECT_TRUE(area.contains(placed));
    EXPECT_GE(placed.width(), minimum.width());
    EXPECT_GE(placed.height(), minimum.height());
  }
}

}  // namespace
