// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_viewer.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/files.h"

namespace ui {

namespace {

// The viewer's natural size and the least it is shrunk to, to stand clear of its owner.
constexpr QSize kViewerSize{620, 520};
constexpr QSize kViewerMinimum{300, 180};

// Twenty times the size of the help that comes with the program.
constexpr qsizetype kMaxHelpFile = 1024 * 1024;
// Far more than any picture of the help needs.
constexpr qsizetype kMaxHelpPicture = 1024 * 1024;

// The pictures the help shows lie beside it and are read with the same care as the help.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::ImageResource || !(name.isLocalFile() || name.scheme().isEmpty()))
      return QTextBrowser::loadResource(type, name);
    QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
    if (QFileInfo(path).isRelative()) {
      const QStringList folders = searchPaths();
      if (folders.isEmpty()) return {};
      path = findFileNoCase(folders.first(), path);
    }
    QFile file;
    if (!openRegularFile(file, path) || file.size() > kMaxHelpPicture) return {};
    return file.read(kMaxHelpPicture);
  }
};

int overlapArea(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : both.width() * both.height();
}

// `r` moved, and if need be shrunk, to lie within `area`.
QRect keptWithin(QRect r, const QRect& area) {
  r.setSize(r.size().boundedTo(area.size()));
  r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
  return r;
}

}  // namespace

HelpDocument HelpDocument::read(const QString& path) {
  HelpDocument doc;
  // Only a regular file of reasonable size is read: a pipe would keep the viewer waiting and
  // an endless device would fill the memory.
  QFile file;
  if (!openRegularFile(file, path) || file.size() > kMaxHelpFile) return doc;
  const QByteArray bytes = file.read(kMaxHelpFile + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kMaxHelpFile) return doc;
  const QString html = QString::fromUtf8(bytes);
  doc.loaded = true;

  const auto cs = Qt::CaseSensitive, ci = Qt::CaseInsensitive;
  if (const qsizetype open = html.indexOf(QLatin1String("<title>"), 0, cs); open >= 0) {
    const qsizetype start = open + 7, close = html.indexOf(QLatin1String("</title>"), start, cs);
    if (close >= 0) doc.title = html.mid(start, close - start).trimmed();
  }

  // Each <section id="..."> runs to the first </section> after it. The text is read once from
  // start to end: what is searched for ahead is remembered while it still lies ahead, so that
  // many openings without closings cost no more than one.
  const QLatin1String openTag("<section"), closeTag("</section>");
  qsizetype nextQuote = -1, nextGreater = -1, nextClose = -1;
  // The first match at or after `from`, where `from` only grows: a remembered match that
  // still lies ahead is the first one there too.
  auto ahead = [](qsizetype& cached, qsizetype from, auto&& find) {
    if (cached < from) cached = find(from);
    return cached;
  };
  auto quoteFrom = [&](qsizetype from) { return html.indexOf(QLatin1Char('"'), from); };
  auto greaterFrom = [&](qsizetype from) { return html.indexOf(QLatin1Char('>'), from); };
  auto closeFrom = [&](qsizetype from) { return html.indexOf(closeTag, from, ci); };
  auto skipSpace = [&](qsizetype i) {
    while (i < html.size() && html.at(i).isSpace()) ++i;
    return i;
  };
  qsizetype at = 0;
  while ((at = html.indexOf(openTag, at, ci)) >= 0) {
    const qsizetype tagEnd = at + openTag.size();
    at = tagEnd;
    qsizetype i = skipSpace(tagEnd);
    if (i == tagEnd || html.mid(i, 2).compare(QLatin1String("id"), ci) != 0) continue;
    i = skipSpace(i + 2);
    if (i >= html.size() || html.at(i) != QLatin1Char('=')) continue;
    i = skipSpace(i + 1);
    if (i >= html.size() || html.at(i) != QLatin1Char('"')) continue;
    const qsizetype idStart = i + 1;
    const qsizetype idEnd = ahead(nextQuote, idStart, quoteFrom);
    if (idEnd < 0) break;
    if (idEnd == idStart) continue;
    const qsizetype contentStart = ahead(nextGreater, idEnd + 1, greaterFrom);
    if (contentStart < 0) break;
    const qsizetype contentEnd = ahead(nextClose, contentStart + 1, closeFrom);
    if (contentEnd < 0) break;
    doc.sections.insert(html.mid(idStart, idEnd - idStart),
                        html.mid(contentStart + 1, contentEnd - contentStart - 1));
    at = contentEnd + closeTag.size();
  }
  return doc;
}

void HelpViewer::retranslate() {
  setWindowTitle(tr("Trovalo Help"));
  contents_->setText(tr("&Contents"));
  back_->setText(tr("&Back"));
  close_->setText(tr("&Close"));
}

void HelpViewer::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

QString helpTopicId(int context) {
  return context == 0 ? QStringLiteral("contents") : QStringLiteral("topic-%1").arg(context);
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpViewer");
  resize(kViewerSize);

  browser_ = new HelpBrowser(this);
  browser_->setObjectName("helpText");
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.hasFragment() && url.path().isEmpty()) showSection(url.fragment());
  });

  contents_ = new QPushButton(this);
  back_ = new QPushButton(this);
  close_ = new QPushButton(this);
  auto* contents = contents_;
  auto* close = close_;
  retranslate();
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

QRect placeBeside(const QRect& owner, QSize size, QSize minimum, const QRect& area) {
  const int gap = 8;
  // Room on each side of the owner, and the viewer's size there: shrunk along the side's
  // direction to fit, down to the minimum.
  const int right = area.right() - owner.right() - gap;
  const int left = owner.left() - area.left() - gap;
  const int below = area.bottom() - owner.bottom() - gap;
  const int above = owner.top() - area.top() - gap;
  auto across = [&](int room) {
    return QSize(std::max(minimum.width(), std::min(size.width(), room)), size.height());
  };
  auto along = [&](int room) {
    return QSize(size.width(), std::max(minimum.height(), std::min(size.height(), room)));
  };
  const QSize onRight = across(right), onLeft = across(left), onBelow = along(below),
              onAbove = along(above);
  const QRect candidates[] = {
      QRect(QPoint(owner.right() + 1 + gap, owner.top()), onRight),
      QRect(QPoint(owner.left() - gap - onLeft.width(), owner.top()), onLeft),
      QRect(QPoint(owner.left(), owner.bottom() + 1 + gap), onBelow),
      QRect(QPoint(owner.left(), owner.top() - gap - onAbove.height()), onAbove),
  };
  // The least overlap wins; between equals, the larger room to read in.
  QRect best;
  int bestOverlap = -1;
  for (const QRect& candidate : candidates) {
    const QRect placed = keptWithin(candidate, area);
    const int overlap = overlapArea(placed, owner);
    const bool larger = placed.width() * placed.height() > best.width() * best.height();
    if (bestOverlap < 0 || overlap < bestOverlap || (overlap == bestOverlap && larger)) {
      best = placed;
      bestOverlap = overlap;
    }
  }
  return best;
}

void HelpViewer::showTopic(const QString& file, int context, const QWidget* owner) {
  if (file != file_ || !doc_.loaded) {
    file_ = file;
    doc_ = HelpDocument::read(
        findFileNoCase(QFileInfo(file).absolutePath(), QFileInfo(file).fileName()));
    browser_->setSearchPaths({QFileInfo(file).absolutePath()});
  }
  history_.clear();
  showSection(helpTopicId(context));
  // Placed afresh when it comes up, or when another window asks for it; where the reader
  // moved it is kept while the same window goes on asking.
  if (!isVisible() || owner != placedBy_) placeBeside(owner);
  show();
  raise();
  activateWindow();
}

void HelpViewer::placeBeside(const QWidget* owner) {
  placedBy_ = owner;
  const QScreen* onScreen = owner != nullptr ? owner->screen() : screen();
  if (onScreen == nullptr) return;
  const QRect area = onScreen->availableGeometry();
  if (owner == nullptr || !owner->isVisible()) {
    resize(kViewerSize);
    move(area.center() - rect().center());
    return;
  }
  // The viewer's frame is not known before it is first shown: the owner's stands in for it.
  const QRect ownerFrame = owner->window()->frameGeometry();
  const QSize frame = ownerFrame.size() - owner->window()->geometry().size();
  const QRect placed =
      ui::placeBeside(ownerFrame, kViewerSize + frame, kViewerMinimum + frame, area);
  resize(placed.size() - frame);
  move(placed.topLeft());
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
