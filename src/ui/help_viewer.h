// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace ui {

// Where a window of `size` (frame included) stands beside `owner` (frame included) within
// `area`: on the side with the most room, as large as `size` and no smaller than `minimum`
// there, overlapping the owner as little as the room allows.
QRect placeBeside(const QRect& owner, QSize size, QSize minimum, const QRect& area);

// The help file is one HTML document made of <section id="..."> elements: "contents" and
// "topic-N" for each context number. The viewer shows one section at a time.
struct HelpDocument {
  bool loaded = false;
  QString title;
  QMap<QString, QString> sections;  // id -> inner HTML

  static HelpDocument read(const QString& path);
};

// Topic id for a context number: 0 is the contents.
QString helpTopicId(int context);

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Loads `file` (again, if it changed) and shows the topic; a missing file or topic is
  // reported in the viewer itself. The viewer stands beside `owner`, the window that asked
  // for help, so that window stays in sight and in reach.
  void showTopic(const QString& file, int context, const QWidget* owner = nullptr);
  // The id shown, or an empty string when a problem is shown instead.
  QString currentTopic() const { return current_; }
  QString shownText() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void showSection(const QString& id);
  void goBack();
  void placeBeside(const QWidget* owner);

  QString file_;
  HelpDocument doc_;
  QString current_;
  QStringList history_;
  QTextBrowser* browser_;
  QPushButton* contents_;
  QPushButton* back_;
  QPushButton* close_;
  const QWidget* placedBy_ = nullptr;
};

}  // namespace ui
