// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/files.h"

namespace ui {

HelpDocument HelpDocument::read(const QString& path) {
  HelpDocument doc;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return doc;
  const QString html = QString::fromUtf8(file.readAll());
  doc.loaded = true;
  static const QRegularExpression titleRe(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
  if (auto m = titleRe.match(html); m.hasMatch()) doc.title = m.captured(1).trimmed();
  static const QRegularExpression sectionRe(
      QStringLiteral("<section\\s+id\\s*=\\s*\"([^\"]+)\"[^>]*>(.*?)</section>"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  for (auto it = sectionRe.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    doc.sections.insert(m.captured(1), m.captured(2));
  }
  return doc;
}

QString helpTopicId(int context) {
  return context == 0 ? QStringLiteral("contents") : QStringLiteral("topic-%1").arg(context);
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpViewer");
  setWindowTitle(tr("Trovalo Help"));
  resize(620, 520);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("helpText");
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.hasFragment() && url.path().isEmpty()) showSection(url.fragment());
  });

  auto* contents = new QPushButton(tr("&Contents"), this);
  back_ = new QPushButton(tr("&Back"), this);
  auto* close = new QPushButton(tr("&Close"), this);
  contents->setObjectName("cmdContents");
  back_->setObjectName("cmdBack");
  close->setObjectName("cmdClose");
  connect(contents, &QPushButton::clicked, this, [this] { showSection(helpTopicId(0)); });
  connect(back_, &QPushButton::clicked, this, &HelpViewer::goBack);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
}

void HelpViewer::showTopic(const QString& file, int context) {
  if (file != file_ || !doc_.loaded) {
    file_ = file;
    doc_ = HelpDocument::read(
        findFileNoCase(QFileInfo(file).absolutePath(), QFileInfo(file).fileName()));
    browser_->setSearchPaths({QFileInfo(file).absolutePath()});
  }
  history_.clear();
  showSection(helpTopicId(context));
  if (!isVisible() && screen() != nullptr) {
    const QRect area = screen()->availableGeometry();
    move(area.center() - rect().center());
  }
  show();
  raise();
  activateWindow();
}

QString HelpViewer::shownText() const {
  return browser_->toPlainText();
}

void HelpViewer::showSection(const QString& id) {
  if (!current_.isEmpty() && current_ != id) history_.append(current_);
  back_->setEnabled(!history_.isEmpty());
  if (!doc_.loaded) {
    current_.clear();
    browser_->setHtml(tr("<h2>Help is not available</h2><p>The help file could not be opened:"
                         "</p><p><tt>%1</tt></p>")
                          .arg(file_.toHtmlEscaped()));
    return;
  }
  const auto it = doc_.sections.constFind(id);
  if (it == doc_.sections.constEnd()) {
    current_.clear();
    browser_->setHtml(tr("<h2>Topic not found</h2><p>The help file <tt>%1</tt> has no topic "
                         "\"%2\".</p><p><a href=\"#contents\">Go to the contents</a></p>")
                          .arg(file_.toHtmlEscaped(), id.toHtmlEscaped()));
    return;
  }
  current_ = id;
  browser_->setHtml(*it);
}

void HelpViewer::goBack() {
  if (history_.isEmpty()) return;
  const QString id = history_.takeLast();
  current_.clear();
  showSection(id);  // with nothing current, nothing is pushed
}

}  // namespace ui
