// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_cursor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <limits>

#include "app/game_window.h"
#include "ui/twips.h"

namespace app {

namespace {

// Converts a cell's place from twips to window pixels through ui::rectTw, passing x, y, width and
// height in that order.
QRect pixels(const QRect& placeTw) {
  return ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height());
}

// A cell as screen readers see it: an item of the board's list, named by what it shows,
// pressed as a click on it.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The board is held through a QPointer, so once the board is deleted every method below gives an
  // empty answer (null, no rect, no name, no action) instead of reaching a gone widget. The index
  // is fixed for the object's life.
  CellAccessible(const BoardCursor* board, int index) : board_(board), index_(index) {}

  // A cell past the count read by the last refresh is invalid but not deleted: its id stays in
  // cellIds_, and it becomes valid again if the board grows back to that size.
  bool isValid() const override { return board_ && index_ < board_->cellCount(); }
  // A cell has no QObject of its own; events about it are raised with this interface itself.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    // The parent is the board's own interface, the BoardAccessible made by boardFactory; the
    // const_cast is needed only because queryAccessibleInterface takes a non-const object.
    return board_ ? QAccessible::queryAccessibleInterface(const_cast<BoardCursor*>(board_.data()))
                  : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && board_ ? board_->cellName(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!board_) return {};
    const QRect place = board_->cellRect(index_);
    // cellRect is in window pixels, so only its corner is mapped to the screen; the size carries
    // over unchanged.
    return QRect(board_->window()->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  // Every cell can be focused and selected; only the current one is selected, and it is focused
  // only while the board itself holds the keyboard focus.
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    if (board_ && board_->current() == index_) {
      state.selected = true;
      state.focused = board_->hasFocus();
    }
    return state;
  }
  // Only the action interface is offered; any other kind asked for gets null.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  // Both actions first move the cursor to this cell, which repaints and announces it if the board
  // has the focus; then SetFocus gives the board the keys, while Press acts as a click with the
  // main button (other = false).
  void doAction(const QString& name) override {
    if (!board_) return;
    auto* board = const_cast<BoardCursor*>(board_.data());
    board->setCurrent(index_);
    if (name == setFocusAction()) {
      board->setFocus(Qt::OtherFocusReason);
    } else if (name == pressAction()) {
      board->activate(false);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<const BoardCursor> board_;
  int index_;
};

// The board as screen readers see it: a list whose items are its cells.
class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardCursor* board) : QAccessibleWidget(board, QAccessible::List) {}

  BoardCursor* board() const { return static_cast<BoardCursor*>(widget()); }
  int childCount() const override { return board()->cellCount(); }
  QAccessibleInterface* child(int index) const override { return board()->cellInterface(index); }
  // Walks every index through cellInterface, which registers an interface for each index it has
  // not seen yet, so asking once makes them all.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (board()->cellInterface(i) == child) return i;
    }
    return -1;
  }
  // The screen point is mapped into window coordinates, the space of cellRect; where cells
  // overlap, the lowest index wins.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = board()->window()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
      if (board()->cellRect(i).contains(at)) return child(i);
    }
    return nullptr;
  }
  // The focused child is the current cell, and none while the board lacks the keyboard focus.
  QAccessibleInterface* focusChild() const override {
    return board()->hasFocus() ? child(board()->current()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return BoardCursor::tr("Board");
    return QAccessibleWidget::text(t);
  }
  // The board's extent is the union of its cells' rects, not the widget's own geometry, which
  // covers the whole window; with no cells it is an empty rect.
  QRect rect() const override {
    QRect all;
    for (int i = 0; i < childCount(); ++i) all |= board()->cellRect(i);
    return QRect(board()->window()->mapToGlobal(all.topLeft()), all.size());
  }
};

// The toolkit calls each installed factory with the object's class name; only the board's class is
// answered here, and every other object falls through to the next factory.
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("app::BoardCursor"))
    return new BoardAccessible(static_cast<BoardCursor*>(object));
  return nullptr;
}

}  // namespace

BoardCursor::BoardCursor(GameWindow& window) : QWidget(&window), window_(window) {
  // The function-local static makes the factory install once per process, however many boards are
  // made over the program's life.
  static const bool installed = [] {
    QAccessible::installFactory(boardFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("board"));
  // Mouse events pass through to the window beneath, whose own handlers take the clicks; the board
  // takes no focus until refresh finds cells.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window.rect());
  // A click anywhere in the window, on any of its controls, puts the cursor away.
  qApp->installEventFilter(this);
}

// Only slots that were registered hold a non-zero id; each registered cell interface is deleted
// with the board.
BoardCursor::~BoardCursor() {
  for (const unsigned id : cellIds_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

std::vector<BoardCell> BoardCursor::cells() const {
  return window_.boardCells();
}

// Out of range gives an empty QRect; after each refresh places_ and names_ hold one entry per
// cell.
QRect BoardCursor::cellRect(int index) const {
  return index >= 0 && index < static_cast<int>(places_.size()) ? places_[index] : QRect();
}

// Interfaces are made on demand: cellIds_ grows to index + 1, padded with zeros meaning not made
// yet. An id is kept across refreshes, so a screen reader sees the same object at the same index.
// It is mutable because the const accessors call this.
QAccessibleInterface* BoardCursor::cellInterface(int index) const {
  if (index < 0 || index >= cellCount()) return nullptr;
  if (cellIds_.size() <= static_cast<size_t>(index)) cellIds_.resize(index + 1, 0);
  if (cellIds_[index] == 0) {
    cellIds_[index] = QAccessible::registerAccessibleInterface(new CellAccessible(this, index));
  }
  return QAccessible::accessibleInterface(cellIds_[index]);
}

// An index out of range, or the current one, changes nothing: no repaint and no repeated
// announcement.
void BoardCursor::setCurrent(int index) {
  if (index < 0 || index >= cellCount() || index == current_) return;
  current_ = index;
  update();
  announceFocus();
}

bool BoardCursor::cursorShown() const {
  return keysUsed_ && hasFocus() && current_ < cellCount();
}

// `other` chooses the other mouse button. The cells are read again afterwards, since a click
// usually changes what the board shows.
void BoardCursor::activate(bool other) {
  if (current_ >= cellCount()) return;
  window_.activateCell(current_, other);
  // The window may have gone back to the menu meanwhile; it is then being deleted later and
  // reading its cells again does no harm.
  refresh();
}

// A focus policy of NoFocus means the last refresh found no cells, so the board then does not take
// the keys.
bool BoardCursor::takeKeysFrom(const QWidget* control) {
  if (!control->hasFocus() || focusPolicy() == Qt::NoFocus) return false;
  setFocus(Qt::OtherFocusReason);
  return true;
}

// Builds the new names and pixel places first. If the count changed or any place moved, one
// ObjectReorder covers the whole list; otherwise only renamed cells get NameChanged. Example: nine
// cells before and after, same places, cell 4 changed from empty to a red disc: one NameChanged,
// for cell 4.
void BoardCursor::refresh() {
  const std::vector<BoardCell> now = cells();
  QStringList names;
  std::vector<QRect> places;
  names.reserve(static_cast<int>(now.size()));
  places.reserve(now.size());
  for (const BoardCell& cell : now) {
    names.append(cell.name);
    places.push_back(pixels(cell.placeTw));
  }
  // The old names are copied before names_ is replaced, so they can be compared with the new ones
  // below.
  const QStringList before = names_;
  const bool reshaped = places != places_;
  names_ = names;
  places_ = std::move(places);
  // A cursor left past the end after the board shrank goes back to the first cell; e.g. current_ 7
  // when ten cells become four gives 0.
  if (current_ >= cellCount()) current_ = 0;
  setFocusPolicy(names_.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
  if (QAccessible::isActive()) {
    if (reshaped || before.size() != names_.size()) {
      QAccessibleEvent event(this, QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&event);
    } else {
      // Reached only when the old and new counts are equal, so before[i] is in range for every i.
      for (int i = 0; i < cellCount(); ++i) {
        if (before[i] == names_[i]) continue;
        QAccessibleEvent event(cellInterface(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
  // The widget is raised only while the cursor shows, so a hidden cursor leaves the window's
  // stacking as it is.
  if (cursorShown()) placeOver();
  update();
}

void BoardCursor::placeOver() {
  // Pieces added since are drawn over the board; the cursor goes over them again.
  setGeometry(window_.rect());
  raise();
}

// Tells the screen reader of the current cell only while the board has the keyboard focus,
// accessibility is active and the board has cells.
void BoardCursor::announceFocus() {
  if (!hasFocus() || !QAccessible::isActive() || current_ >= cellCount()) return;
  QAccessibleEvent event(cellInterface(current_), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void BoardCursor::paintEvent(QPaintEvent*) {
  if (!cursorShown()) return;
  const QRect place = cellRect(current_);
  QPainter painter(this);
  // A black ring inside a white one: whichever colour lies around the cell, one of the two
  // stands out from it by more than 4.5 to 1, and each stands out from the other.
  // Both lie inside the cell, so a cell at the window's edge shows its whole frame.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // A 3-pixel pen centred 1.5 pixels inside the edge covers the outermost 3 pixels of the cell;
  // the 2-pixel black pen, 4 inside, covers the next 2 pixels inward, from 3 to 5.
  painter.drawRect(QRectF(place).adjusted(1.5, 1.5, -1.5, -1.5));
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(place).adjusted(4, 4, -4, -4));
}

// The window's own choice comes first and is taken only when it is a valid index; only a negative
// or out-of-range answer falls back to the geometric search below.
int BoardCursor::neighbour(int key) const {
  const int count = static_cast<int>(places_.size());
  if (count == 0) return current_;
  if (const int chosen = window_.cellNeighbour(current_, key); chosen >= 0 && chosen < count)
    return chosen;
  const QPoint from = places_[current_].center();
  // Along the arrow's direction, the nearest cell ahead that lies most nearly in line.
  auto ahead = [key](QPoint d) {
    switch (key) {
      case Qt::Key_Left:
        return QPoint(-d.x(), d.y());
      case Qt::Key_Right:
        return d;
      case Qt::Key_Up:
        return QPoint(-d.y(), d.x());
      default:
        return QPoint(d.y(), d.x());
    }
  };
  int best = -1;
  double bestScore = std::numeric_limits<double>::max();
  int farthest = -1;
  double farthestScore = std::numeric_limits<double>::max();
  for (int i = 0; i < count; ++i) {
    if (i == current_) continue;
    const QPoint d = ahead(places_[i].center() - from);
    // Half the current cell's larger side: the sideways slack for cells ahead, and the width of
    // the line searched when wrapping.
    const int half = std::max(places_[current_].width(), places_[current_].height()) / 2;
    // A cell is ahead when it lies further in the arrow's direction and no further aside than it
    // lies ahead, or within half a cell aside. Sideways distance counts double: a cell 100 ahead
    // in line scores 100, one 40 ahead and 40 aside scores 120, so the one in line wins.
    if (d.x() > 0 && std::abs(d.y()) <= std::max(d.x(), half)) {
      const double score = d.x() + 2.0 * std::abs(d.y());
      if (score < bestScore) {
        bestScore = score;
        best = i;
      }
    }
    // At the edge the cursor comes round to the far side of the same line.
    if (d.x() < 0 && std::abs(d.y()) <= half) {
      const double score = d.x() + 2.0 * std::abs(d.y());
      if (score < farthestScore) {
        farthestScore = score;
        farthest = i;
      }
    }
  }
  if (best >= 0) return best;
  return farthest >= 0 ? farthest : current_;
}

void BoardCursor::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  int next = current_;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      next = neighbour(key);
      break;
    case Qt::Key_Home:
      next = 0;
      break;
    case Qt::Key_End:
      next = cellCount() - 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // An auto-repeated press is dropped, so holding Enter or Space acts once.
      if (event->isAutoRepeat()) return;
      keysUsed_ = true;
      placeOver();
      activate(shift);
      return;
    default:
      // Other keys go to QWidget's handler, which passes them on to the parent window.
      QWidget::keyPressEvent(event);
      return;
  }
  keysUsed_ = true;
  placeOver();
  // When the cursor cannot move it is still repainted, so the first arrow key shows the cursor
  // where it stands.
  if (next != current_) {
    setCurrent(next);
  } else {
    update();
  }
}

void BoardCursor::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Coming by Tab is using keys.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    keysUsed_ = true;
    placeOver();
  }
  update();
  // The toolkit tells of the board's own focus after this handler; the cell under the cursor
  // is told after that, so a screen reader ends on the cell.
  QMetaObject::invokeMethod(this, &BoardCursor::announceFocus, Qt::QueuedConnection);
}

void BoardCursor::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // Repaints so the cursor, which shows only with the focus, disappears.
  update();
}

// Watches every object in the application; a mouse press on any widget of this window hides the
// cursor. It always returns false, so the click still reaches its target.
bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
  if (keysUsed_ && event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == &window_) {
    keysUsed_ = false;
    update();
  }
  return false;
}

}  // namespace app
