// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <QWidget>

#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/shape.h"

namespace ui {

namespace {

// The names the windows' labels come to have this way, in the reader's language.
[[maybe_unused]] constexpr const char* kNamesFromObjectNames[] = {
    QT_TRANSLATE_NOOP("ui::Label", "Message"), QT_TRANSLATE_NOOP("ui::Label", "Player 1"),
    QT_TRANSLATE_NOOP("ui::Label", "Best Score")};

// "lblMessage" -> "Message", "lblPlayer1" -> "Player 1": the control's part in its window,
// for a label that shows nothing yet.
QString nameFromObjectName(const QString& objectName) {
  static const QRegularExpression prefix(QStringLiteral("^[a-z]{3}(?=[A-Z0-9])"));
  static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z])(?=[A-Z0-9])"));
  QString name = objectName;
  name.remove(prefix);
  name.replace(wordStart, QStringLiteral(" "));
  return QCoreApplication::translate("ui::Label", name.toUtf8().constData());
}

constexpr char kDecoration[] = "trovaloDecoration";
constexpr char kKeysInUse[] = "trovaloKeysInUse";

// What a screen reader should meet among a window's or a frame's controls: not hidden ones,
// not the lines and frames that draw a grid or a border, nor what was marked as decoration.
bool shownToReaders(const QWidget* widget) {
  if (widget->isWindow() || widget->isHidden() || widget->property(kDecoration).toBool())
    return false;
  if (qobject_cast<const Line*>(widget) || qobject_cast<const Shape*>(widget))
    return !widget->accessibleName().isEmpty();
  return true;
}

// A window or a frame whose children are only those shown to readers.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = shown();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QList<QWidget*> children = shown();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
      QAccessibleInterface* child = QAccessible::queryAccessibleInterface(*it);
      if (child && child->rect().contains(x, y)) return child;
    }
    return nullptr;
  }

 private:
  QList<QWidget*> shown() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && shownToReaders(child)) children.append(child);
    }
    return children;
  }
};

// A frame with a caption, named by it, whose children are only those shown to readers: a game
// shows only some of the choices it holds.
class CaptionFrameAccessible : public ContainerAccessible {
 public:
  explicit CaptionFrameAccessible(QGroupBox* frame)
      : ContainerAccessible(frame, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
      return ContainerAccessible::text(t);
    return static_cast<const QGroupBox*>(widget())->title().remove('&').trimmed();
  }
};

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* label = static_cast<const Label*>(widget());
    const QString shown = label->text().replace('\r', ' ').replace('\n', ' ').simplified();
    // A value is read with the caption beside it: "Cards Left: 49".
    if (label->caption() || !label->captionText().isEmpty()) {
      QString words = label->captionText().replace('\r', ' ').replace('\n', ' ').simplified();
      while (words.endsWith(':')) words.chop(1);
      return shown.isEmpty() ? words : words + QStringLiteral(": ") + shown;
    }
    if (!shown.isEmpty()) return shown;
    // A name given by the window itself beats one made up from the control's name.
    if (!label->accessibleName().isEmpty()) return label->accessibleName();
    return nameFromObjectName(label->objectName());
  }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (className == QLatin1String("ui::Label"))
    return new LabelAccessible(static_cast<Label*>(widget));
  if (className == QLatin1String("ui::SvgPicture"))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1String("ui::Panel"))
    return new ContainerAccessible(widget, QAccessible::Grouping);
  if (className == QLatin1String("QGroupBox") && !static_cast<QGroupBox*>(widget)->isCheckable())
    return new CaptionFrameAccessible(static_cast<QGroupBox*>(widget));
  // Reached only by widgets no other factory knows, the menu and game windows among them:
  // a top-level one is a window, not the "filler" of an unknown widget.
  if (className == QLatin1String("QWidget") && widget->isWindow())
    return new ContainerAccessible(widget, QAccessible::Window);
  return nullptr;
}

class AccessKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // A letter that several buttons share moves the focus among them, as before.
    if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
    if (button->isEnabled()) button->click();
    return true;
  }
};

// The ring round the focused control.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setProperty(kDecoration, true);
  }

  static constexpr int kWidth = 4;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
  }
};

class FocusMark : public QObject {
 public:
  explicit FocusMark(QApplication* application) : QObject(application) {
    connect(application, &QApplication::focusChanged, this, [this] { place(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      const bool keys = type == QEvent::KeyPress;
      if (window->property(kKeysInUse).toBool() != keys) {
        window->setProperty(kKeysInUse, keys);
        place();
      }
    }
    return false;
  }

 private:
  void place() {
    QWidget* focus = QApplication::focusWidget();
    // The board draws its own cursor; a control of a window where keys are not in use shows
    // no ring.
    const bool show = focus && !focus->isWindow() && focus->parentWidget() &&
                      focus->objectName() != QLatin1String("board") && keysInUse(focus->window());
    if (!show) {
      if (ring_) ring_->hide();
      return;
    }
    if (!ring_) {
      ring_ = new FocusRing(focus->parentWidget());
    } else if (ring_->parentWidget() != focus->parentWidget()) {
      ring_->setParent(focus->parentWidget());
    }
    // Outside a control; on the very edge of a radio button or check box, whose width leaves
    // room round its words, so that the ring clears its frame's caption.
    const bool roomy = qobject_cast<QRadioButton*>(focus) || qobject_cast<QCheckBox*>(focus);
    const int w = roomy ? 0 : FocusRing::kWidth;
    ring_->setGeometry(focus->geometry().adjusted(-w, -w, w, w));
    ring_->raise();
    ring_->show();
  }

  QPointer<FocusRing> ring_;
};

}  // namespace

bool keysInUse(const QWidget* window) {
  return window && window->property(kKeysInUse).toBool();
}

void markDecoration(QWidget* widget) {
  widget->setProperty(kDecoration, true);
}

void installFocusMark() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  const QString name = QStringLiteral("focusMark");
  if (!application || application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr)
    return;
  auto* mark = new FocusMark(application);
  mark->setObjectName(name);
  application->installEventFilter(mark);
}

void installAccessKeys() {
  QCoreApplication* application = QCoreApplication::instance();
  const QString name = QStringLiteral("accessKeys");
  if (!application || application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr)
    return;
  auto* filter = new AccessKeys(application);
  filter->setObjectName(name);
  application->installEventFilter(filter);
}

void installAccessibility() {
  // Installed factories are asked newest first, so these answer before the toolkit's own.
  QAccessible::installFactory(factory);
}

}  // namespace ui
