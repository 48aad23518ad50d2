// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/board_cursor.h"
#include "app/game_table.h"
#include "app/options_dialog.h"
#include "app/settings.h"

class QAbstractButton;
class QKeyEvent;

namespace ui {
class Label;
class Panel;
}  // namespace ui

namespace app {

class frmMenu;
class Random;

// Which buttons a game window's frame holds.
enum class FrameButtons {
  Standard,  // New Game, Options, Help, Exit in a 2652 x 1452 frame
  Puzzle,    // Help, Exit in a 2295 x 855 frame
  Acey,      // New Game, Help, Exit in a 4335 x 855 frame
  Plain,     // plain push buttons Help and Exit, no frame
};

enum class Placement { Centred, FullScreenWidth };

// The message label's look; all measures in twips.
struct MessageStyle {
  QRect placeTw;
  QColor back;
  QColor fore;
  const char* fontFamily = "Times New Roman";
  double fontPoints = 14.25;
  bool bold = true;
  bool border = true;
};

// What tells one game window's frame from another's; all measures in twips.
struct GameWindowLayout {
  const GameEntry* game;  // its caption, object name and help topic
  int widthTw;
  int heightTw;
  QColor background;
  QStringList sounds{};
  FrameButtons buttons = FrameButtons::Standard;
  QPoint choiceAtTw{};  // top-left of the button frame (Standard, Puzzle, Acey)
  QColor choiceBack{};  // its back colour
  QRect helpTw{};       // the plain Help button (Plain)
  QRect exitTw{};       // the plain Exit button (Plain)
  std::optional<MessageStyle> message{};
  Placement placement = Placement::Centred;
  bool seedRandom = true;
  // A two-sided game's options: the frame makes its dialog and fills its player labels.
  std::optional<TwoSidedFields> sides{};
};

// The frame every game window shares: loading and placing itself, the button frame, the
// message label, the game-running flag that turns Exit into Stop, the options dialog, help
// and the way back to the menu. A game adds its board and its own steps through the hooks.
class GameWindow : public QWidget {
  Q_OBJECT
 public:
  GameWindow(frmMenu& menu, const GameWindowLayout& layout);
  ~GameWindow() override;

  // The load steps: seed the generator, make the options dialog unseen, load the sounds,
  // clear the flag, place the window, set the player labels, then the game's own steps.
  void Load();

  bool GameRunning() const { return running_; }
  // Sets the flag, disables New Game and Options, makes Exit read "&Stop", sets the player
  // labels, then the game's own set-up.
  void NewGame();
  // Clears the flag, restores the buttons, then the game's own end steps.
  void EndGame();

  const GameWindowLayout& layout() const { return layout_; }
  int helpContext() const { return layout_.game->helpContext; }
  QDialog* optionsDialog() const { return options_; }
  // The sound image loaded from `name` (empty when the file could not be read).
  QByteArray sound(const QString& name) const { return sounds_.value(name); }
  void setMessage(const QString& text);

  // The keyboard's cursor on the board, made at load.
  BoardCursor* boardCursor() const { return board_; }
  // Reads the board's cells again, for the cursor and for screen readers: a window calls it
  // when its board changed without a message.
  void boardChanged();

  // The generator of the games played in this window: the program's own unless a test gives
  // its scripted one.
  void useRandom(Random& random) { random_ = &random; }

  QAbstractButton* cmdNew = nullptr;
  QAbstractButton* cmdOptions = nullptr;
  QAbstractButton* cmdHelp = nullptr;
  QAbstractButton* cmdExit = nullptr;
  ui::Panel* fraChoice = nullptr;
  ui::Label* lblMessage = nullptr;
  std::array<ui::Label*, 2> lblPlayer{};

 protected:
  // The game's own steps.
  virtual void onLoad() {}
  virtual void onNewGame() {}
  virtual void onEndGame() {}
  // A mouse-down on the window itself (any button), at (x, y) in twips.
  virtual void MouseDownTw(int /*xTw*/, int /*yTw*/) {}
  // The places on the board a click could choose now, in reading order, each named by what
  // it shows; none when the window has no board or nothing can be chosen.
  virtual std::vector<BoardCell> boardCells() const { return {}; }
  // Does what a click on cell `index` of boardCells() does; `other` for the other mouse
  // button.
  virtual void activateCell(int /*index*/, bool /*other*/) {}
  // Where the arrow `key` takes the cursor from cell `index`, for a board whose cells do not
  // lie in rows and columns (the dark squares of a checkerboard); -1 leaves it to the cells'
  // places.
  virtual int cellNeighbour(int /*index*/, int /*key*/) const { return -1; }
  // With key preview on, every key pressed in the window comes here first, whichever of its
  // controls has the focus (its dialogs keep their own keys); true keeps it from the control.
  // A key passed on may be offered again as it goes up to the control's parents, so only a
  // key that is taken may change anything.
  virtual bool KeyPreview(QKeyEvent* /*event*/) { return false; }
  void setKeyPreview(bool on);

  Random& random() { return *random_; }
  // The message, painted at once: for a text that stands during a pause or a sound.
  void showMessageNow(const QString& text);
  // Plays the sound loaded from `name`: mode 0 returns when it has ended, mode 1 at once.
  void playSound(const QString& name, int mode = 0);

  // The options dialog, made unseen at load and again after it was closed by its title bar.
  // A two-sided game declares its options in its layout instead.
  void setOptionsDialog(std::function<QDialog*(GameWindow*)> factory);
  // The player labels: "You"/"Computer" or "Player 1"/"Player 2" by the players field of the
  // window's options, set at load and at each New Game; fixed when the person always plays
  // the computer.
  void setPlayerLabels(ui::Label* first, ui::Label* second);

  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void exitClicked();
  void showOptions();
  void showHelp();
  void updatePlayerLabels();
  void buildButtons();
  // The words on the frame's button of that object name.
  static QString buttonCaption(const QString& name);
  // Tab goes through the board first, then the controls as they read, row by row.
  void setReadingTabOrder();

  frmMenu& menu_;
  GameWindowLayout layout_;
  bool running_ = false;
  bool leaving_ = false;
  QHash<QString, QByteArray> sounds_;
  std::function<QDialog*(GameWindow*)> optionsFactory_;
  QPointer<QDialog> options_;
  Random* random_;
  BoardCursor* board_ = nullptr;

  friend class BoardCursor;
};

// Opens a game for the menu: makes the window and runs its load steps.
template <class Window>
QWidget* openGameWindow(frmMenu& menu) {
  auto* window = new Window(menu);
  window->Load();
  return window;
}

}  // namespace app
