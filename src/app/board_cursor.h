// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAccessibleInterface;

namespace app {

class GameWindow;

// A place on a board that a click could choose, and what is there, in the words a screen
// reader speaks ("Row 3, column 4, red disc").
struct BoardCell {
  QRect placeTw;  // in the window, in twips
  QString name;
};

// The keyboard's way onto a game's board: the arrows move a cursor over the cells the window
// declares, Enter or Space acts as a click on the cell under it (Shift with them as the other
// mouse button), Home and End go to the first and last cell. The cursor is drawn only while
// the board has the focus and the person uses keys; a mouse click anywhere in the window hides
// it. Screen readers see the board as a list of its cells, each named by what it shows, with
// the focus following the cursor and a name change announced when a cell's content changes.
// The widget lies over the window and lets every mouse event through to what is under it.
class BoardCursor : public QWidget {
  Q_OBJECT
 public:
  explicit BoardCursor(GameWindow& window);
  ~BoardCursor() override;

  // The cells as the window declares them now.
  std::vector<BoardCell> cells() const;
  int current() const { return current_; }
  void setCurrent(int index);
  // Acts on the cell under the cursor as a click there does.
  void activate(bool other);
  // Whether the cursor is drawn: keys were used since the last click, and the board has the
  // focus.
  bool cursorShown() const;

  // Takes the keys from `control`, a control about to hide while it has them, which would
  // otherwise hand them on to the next one (Stop, say); only while the board has cells. True
  // when it took them.
  bool takeKeysFrom(const QWidget* control);

  // Reads the cells again: the board takes the focus only while it has some, and a cell whose
  // content changed is announced.
  void refresh();

  // What screen readers are told: the cells' names as last read, where each lies in the
  // window in pixels, and the accessible object of each, made when first asked for.
  int cellCount() const { return static_cast<int>(names_.size()); }
  QString cellName(int index) const { return names_.value(index); }
  QRect cellRect(int index) const;
  QAccessibleInterface* cellInterface(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cell the arrow `key` leads to from the current one, wrapping round at the board's
  // edge; the current one when there is none.
  int neighbour(int key) const;
  void announceFocus();
  void placeOver();

  GameWindow& window_;
  int current_ = 0;
  bool keysUsed_ = false;
  QStringList names_;
  std::vector<QRect> places_;
  mutable std::vector<unsigned> cellIds_;
};

}  // namespace app
