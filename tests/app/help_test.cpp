// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "app/app_path.h"
#include "app/menu_window.h"
#include "app/settings.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "ui/controls/button3d.h"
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

TEST(HelpViewer, LeavesTheMenusButtonsInSightWhereTheScreenHasLittleRoom) {
  QTemporaryDir dir;
  testing_support::FakePlatform fake;
  app::frmMenu menu;
  menu.Load(dir.path());  // centred
  ui::HelpViewer viewer;
  viewer.showTopic(kHelpFile, 0, &menu);
  const QRect area = menu.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(viewer.frameGeometry()));
  for (QWidget* button :
       {static_cast<QWidget*>(menu.cmdHelp), static_cast<QWidget*>(menu.cmdExit)}) {
    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_FALSE(viewer.frameGeometry().intersects(onScreen)) << button->objectName().toStdString();
  }
  app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
  app::Settings = app::SettingsRecord{};
}

}  // namespace
