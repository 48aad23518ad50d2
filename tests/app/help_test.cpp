// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "app/language.h"
#include "support/pipe_guard.h"
#include "support/qt_printers.h"
#include "ui/help_viewer.h"

namespace {

// The English help file, read from the test's app folder.
const QString kHelpFile = QStringLiteral(TROVALO_TEST_APP_DIR "trova.hlp");

// The English file and each other language's trova_<code>.hlp are checked; subspan(1) leaves out
// the first language entry. Every file needs the listed topics, each over 200 characters, and
// every "#" link must name a section in the same file.
TEST(HelpFile, HasTheContentsAndATopicForEveryGameWindowAndNoDeadLinksInEveryLanguage) {
  QStringList files{kHelpFile};
  for (const app::LanguageChoice& language : app::Languages().subspan(1))
    files << QStringLiteral(TROVALO_TEST_APP_DIR "trova_%1.hlp").arg(language.code);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const ui::HelpDocument doc = ui::HelpDocument::read(file);
    ASSERT_TRUE(doc.loaded);
    // Context 15 is left out; a later test expects the English file to have no "topic-15".
    for (int context : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}) {
      const QString id = ui::helpTopicId(context);
      ASSERT_TRUE(doc.sections.contains(id)) << id.toStdString();
      EXPECT_GT(doc.sections[id].size(), 200) << id.toStdString();
    }
    // Only links within the document, of the form href="#id", are checked. Links to other files
    // are not matched.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto section = doc.sections.cbegin(); section != doc.sections.cend(); ++section) {
      for (auto it = link.globalMatch(section.value()); it.hasNext();) {
        const QString target = it.next().captured(1);
        EXPECT_TRUE(doc.sections.contains(target))
            << section.key().toStdString() << " links to " << target.toStdString();
      }
    }
  }
}

// The anchor click is emitted directly on the browser, just as a click on a link would, and moves
// to "contents". Back returns to "topic-7" and is then disabled, since the history is empty again.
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

// A missing file or topic is reported inside the viewer, which still shows, and no current topic
// is set.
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

TEST(HelpViewer, AFileThatCannotBeReadSafelyShowsTheViewersOwnMessage) {
  // Under the help file's name: a pipe nobody writes to (it would wait for ever), a link to
  // an endless device, a file far larger than any help, a folder.
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe.hlp"), zero = dir.filePath("zero.hlp"),
                huge = dir.filePath("huge.hlp"), folder = dir.filePath("folder.hlp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<section id=\"contents\">");
    // 4 << 30 is 4,294,967,296 bytes, with only the opening tag actually written at the start.
    ASSERT_TRUE(f.resize(qint64(4) << 30));  // sparse: takes no room on the disk
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.hlp"));
  for (const QString& file : {pipe, zero, huge, folder}) {
    SCOPED_TRACE(file.toStdString());
    ui::HelpViewer viewer;
    // The pipe's path is passed for every one of the four files, not only for the pipe itself.
    EXPECT_TRUE(testing_support::endsWithoutAWriter(pipe, [&] { viewer.showTopic(file, 0); }));
    EXPECT_EQ(viewer.currentTopic(), QString());
    EXPECT_TRUE(viewer.shownText().contains("could not be opened"));
  }
}

// Topic 7's picture "help-four.svg" is loaded from beside the help file as an image resource.
TEST(HelpViewer, ShowsThePicturesBesideItAndPassesOverOnesThatCannotBeRead) {
  ui::HelpViewer viewer;
  viewer.showTopic(kHelpFile, 7);
  auto* browser = viewer.findChild<QTextBrowser*>("helpText");
  ASSERT_NE(browser, nullptr);
  EXPECT_FALSE(
      browser->document()->resource(QTextDocument::ImageResource, QUrl("help-four.svg")).isNull());
  // A pipe in a picture's place would keep the viewer waiting.
  QTemporaryDir dir;
  const QString pipe = dir.filePath("picture.svg");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QFile help(dir.filePath("trova.hlp"));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.write("<section id=\"contents\"><p>Before<img src=\"picture.svg\">after</p></section>");
  help.close();
  EXPECT_TRUE(
      testing_support::endsWithoutAWriter(pipe, [&] { viewer.showTopic(help.fileName(), 0); }));
  // The topic still shows when its picture cannot be read.
  EXPECT_EQ(viewer.currentTopic(), "contents");
}

// The title is trimmed. Tag names in any case, spaces around "=" and extra attributes are all
// accepted, and markup inside a section is kept. A section with no id, with an empty id or with
// "sectionid" run together is dropped.
TEST(HelpFile, SectionsAreReadInOnePassWhateverTheyHold) {
  QTemporaryDir dir;
  const QString path = dir.filePath("trova.hlp");
  QByteArray text =
      "<title> Help </title><SECTION id = \"contents\" class=\"x\">C</Section>"
      "<section>no id</section><section id=\"\">empty id</section><sectionid=\"a\">glued"
      "</section><section id=\"topic-1\">one <b>bold</b></section>";
  // A megabyte of openings with no closing after them: each would look for one to the end.
  while (text.size() < 1000 * 1000) text += "<section id=\"x\">";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
  f.close();
  const ui::HelpDocument doc = ui::HelpDocument::read(path);
  ASSERT_TRUE(doc.loaded);
  EXPECT_EQ(doc.title, "Help");
  const QMap<QString, QString> expected{{"contents", "C"}, {"topic-1", "one <b>bold</b>"}};
  EXPECT_EQ(doc.sections, expected);
}

// In each case the viewer's frame must not overlap its owner's frame and must stay within the
// screen's available area.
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

// placeBeside is called directly, with no windows shown, as (owner, preferred size, minimum size,
// area). The result must clear the owner, lie in the area and be at least the minimum size.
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
    // The owner is centred. For example, 1024x768 with the 624x286 menu gives x = (1024 - 624) / 2
    // = 200 and y = (768 - 286) / 2 = 241.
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
