// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QShortcutEvent>
#include <QRegularExpression>
#include <QWidget>

#include "ui/controls/label.h"

namespace ui {

namespace {

// "lblMessage" -> "Message", "lblPlayer1" -> "Player 1": the control's part in its window,
// for a label that shows nothing yet.
QString nameFromObjectName(const QString& objectName) {
  static const QRegularExpression prefix(QStringLiteral("^[a-z]{3}(?=[A-Z0-9])"));
  static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z])(?=[A-Z0-9])"));
  QString name = objectName;
  name.remove(prefix);
  return name.replace(wordStart, QStringLiteral(" "));
}

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* label = static_cast<const Label*>(widget());
    const QString shown = label->text().replace('\r', ' ').replace('\n', ' ').simplified();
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
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  // Reached only by widgets no other factory knows, the menu and game windows among them:
  // a top-level one is a window, not the "filler" of an unknown widget.
  if (className == QLatin1String("QWidget") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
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

}  // namespace

void installAccessKeys() {
  QCoreApplication* application = QCoreApplication::instance();
  const QString name = QStringLiteral("accessKeys");
  if (!application ||
      application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr)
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
