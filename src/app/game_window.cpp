// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/helpers.h"
#include "app/menu_window.h"
#include "app/random.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/fonts.h"
#include "ui/platform.h"
#include "ui/twips.h"

namespace app {

using ui::rectTw;

namespace {

// The pointer to member lets one loop store each new button into its own GameWindow field.
struct ButtonPlace {
  QAbstractButton* GameWindow::*member;
  const char* name;
  QRect placeTw;
};

// Frame size and button places of each kind of frame.
struct FrameLayout {
  QSize sizeTw;
  std::vector<ButtonPlace> buttons;
};

// Puzzle and Acey have their own frames; every other kind gets the standard four-button frame.
// buildButtons never asks for Plain.
const FrameLayout& frameLayout(FrameButtons kind) {
  static const FrameLayout standard{
      {2652, 1452},
      {{&GameWindow::cmdNew, "cmdNew", {120, 240, 1092, 492}},
       {&GameWindow::cmdOptions, "cmdOptions", {1440, 240, 1092, 492}},
       {&GameWindow::cmdHelp, "cmdHelp", {120, 840, 1092, 492}},
       {&GameWindow::cmdExit, "cmdExit", {1440, 840, 1092, 492}}}};
  static const FrameLayout puzzle{{2295, 855},
                                  {{&GameWindow::cmdHelp, "cmdHelp", {120, 240, 975, 495}},
                                   {&GameWindow::cmdExit, "cmdExit", {1200, 240, 975, 495}}}};
  static const FrameLayout acey{{4335, 855},
                                {{&GameWindow::cmdNew, "cmdNew", {240, 240, 1215, 495}},
                                 {&GameWindow::cmdHelp, "cmdHelp", {1560, 240, 1215, 495}},
                                 {&GameWindow::cmdExit, "cmdExit", {2880, 240, 1215, 495}}}};
  switch (kind) {
    case FrameButtons::Puzzle:
      return puzzle;
    case FrameButtons::Acey:
      return acey;
    default:
      return standard;
  }
}

}  // namespace

// Any name other than the first three gets the Exit caption; the second argument is the
// translation's disambiguation.
QString GameWindow::buttonCaption(const QString& name) {
  if (name == QLatin1String("cmdNew")) return tr("&New Game", "cmdNew");
  if (name == QLatin1String("cmdOptions")) return tr("&Options", "cmdOptions");
  if (name == QLatin1String("cmdHelp")) return tr("&Help", "cmdHelp");
  return tr("E&xit", "cmdExit");
}

// Customizing the window hints with only a title hint gives a title bar without the system's close
// button; the window is left through its Exit button alone.
GameWindow::GameWindow(frmMenu& menu, const GameWindowLayout& layout)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      menu_(menu),
      layout_(layout),
      random_(&globalRandom()) {
  // Deleted when it closes: the close() in exitClicked ends this object.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QString::fromUtf8(layout.game->windowName));
  setWindowTitle(GameCaption(*layout.game));
  setFixedSize(ui::sizeTw(layout.widthTw, layout.heightTw));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, layout.background);
  setPalette(pal);
  setAutoFillBackground(true);

  buildButtons();

  if (layout.message) {
    const MessageStyle& m = *layout.message;
    lblMessage = new ui::Label(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setGeometry(
        ui::rectTw(m.placeTw.x(), m.placeTw.y(), m.placeTw.width(), m.placeTw.height()));
    lblMessage->setColors(m.back, m.fore);
    lblMessage->setBorder(m.border);
    lblMessage->setAlignment(Qt::AlignHCenter);
    lblMessage->setFont(ui::font(QString::fromUtf8(m.fontFamily), m.fontPoints, m.bold));
  }

  ui::addHelpKey(this, layout.game->helpContext);
  addSoundKey(this);
  // The fields and help topic are copied into the factory, so it depends on nothing in the layout
  // when it runs later in Load or showOptions.
  if (layout.sides) {
    const TwoSidedFields fields = *layout.sides;
    const int help = layout.game->helpContext;
    setOptionsDialog(
        [fields, help](GameWindow* window) { return new TwoSidedOptions(fields, help, window); });
  }
}

GameWindow::~GameWindow() {
  // options_ is a QPointer: it reads null once the dialog is gone, and deleting null does nothing.
  delete options_.data();
  // The large pictures the window drew are not needed by the next one (a wall's alone are
  // several megabytes): drop them, keeping the small ones every window draws again, and hand
  // the freed memory back once the window is gone.
  QPixmapCache::clear();
#ifdef __GLIBC__
  // Deferred to the event loop, so memory is trimmed after the deletion has finished.
  QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
}

// Plain layouts get only Help and Exit push buttons; every other kind gets a panel of 3D buttons.
// Help and Exit are made in every case and connected unconditionally; New and Options exist only
// in the standard frame, so they are connected only when made.
void GameWindow::buildButtons() {
  const QFont buttonFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
  if (layout_.buttons == FrameButtons::Plain) {
    auto plain = [&](QAbstractButton* GameWindow::*member, const char* name, const QRect& placeTw) {
      auto* button = new QPushButton(buttonCaption(QString::fromUtf8(name)), this);
      button->setObjectName(QString::fromUtf8(name));
      button->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
      button->setFont(buttonFont);
      this->*member = button;
    };
    plain(&GameWindow::cmdHelp, "cmdHelp", layout_.helpTw);
    plain(&GameWindow::cmdExit, "cmdExit", layout_.exitTw);
  } else {
    const FrameLayout& layout = frameLayout(layout_.buttons);
    fraChoice = new ui::Panel(this);
    fraChoice->setObjectName("fraChoice");
    fraChoice->setAccessibleName(tr("Game buttons"));
    fraChoice->setBackColor(layout_.choiceBack);
    fraChoice->setGeometry(rectTw(layout_.choiceAtTw.x(), layout_.choiceAtTw.y(),
                                  layout.sizeTw.width(), layout.sizeTw.height()));
    for (const ButtonPlace& place : layout.buttons) {
      auto* button = new ui::Button3D(buttonCaption(QString::fromUtf8(place.name)), fraChoice);
      button->setObjectName(QString::fromUtf8(place.name));
      button->setFont(buttonFont);
      button->setGeometry(rectTw(place.placeTw.x(), place.placeTw.y(), place.placeTw.width(),
                                 place.placeTw.height()));
      this->*place.member = button;
    }
  }
  if (cmdNew) connect(cmdNew, &QAbstractButton::clicked, this, &GameWindow::NewGame);
  if (cmdOptions) connect(cmdOptions, &QAbstractButton::clicked, this, &GameWindow::showOptions);
  connect(cmdHelp, &QAbstractButton::clicked, this, &GameWindow::showHelp);
  connect(cmdExit, &QAbstractButton::clicked, this, &GameWindow::exitClicked);
}

void GameWindow::Load() {
  if (layout_.seedRandom) globalRandom().seedFromClock();
  // The options dialog is made before onLoad, so the game's load code can read it.
  if (optionsFactory_) options_ = optionsFactory_(this);
  for (const QString& name : layout_.sounds) sounds_.insert(name, LoadWave(name));
  running_ = false;

  // Widened to the screen before centring, so the centring uses the final width.
  if (layout_.placement == Placement::FullScreenWidth && screen() != nullptr) {
    setFixedWidth(screen()->geometry().width());
  }
  ui::centreOnScreen(this);
  updatePlayerLabels();
  onLoad();
  // The board is made after onLoad, so its first refresh reads the cells the game declared there;
  // setReadingTabOrder then needs board_ to exist.
  board_ = new BoardCursor(*this);
  board_->refresh();
  setReadingTabOrder();
}

void GameWindow::NewGame() {
  // A second New while a game runs is ignored. During a game New and Options are disabled, and
  // Exit reads Stop.
  if (running_) return;
  running_ = true;
  if (cmdNew) cmdNew->setEnabled(false);
  if (cmdOptions) cmdOptions->setEnabled(false);
  cmdExit->setText(tr("&Stop", "cmdExit"));
  updatePlayerLabels();
  onNewGame();
  // Before Load there is no board yet; the game started without one.
  if (board_ == nullptr) return;
  board_->refresh();
  // During a game Space and Enter go to the board, never to Stop or Help unless the person
  // went there.
  if (running_ && board_->focusPolicy() != Qt::NoFocus) board_->setFocus(Qt::OtherFocusReason);
}

void GameWindow::EndGame() {
  running_ = false;
  if (cmdNew) cmdNew->setEnabled(true);
  if (cmdOptions) cmdOptions->setEnabled(true);
  cmdExit->setText(buttonCaption(QStringLiteral("cmdExit")));
  onEndGame();
  if (board_ == nullptr) return;
  const bool hadFocus = board_->hasFocus();
  board_->refresh();
  // A board that had the keys but lost all its cells would leave the keys nowhere, so New gets
  // them when it exists.
  if (hadFocus && board_->focusPolicy() == Qt::NoFocus && cmdNew) cmdNew->setFocus();
}

void GameWindow::setReadingTabOrder() {
  struct Stop {
    QWidget* widget;
    QRect place;
  };
  std::vector<Stop> stops;
  // Only widgets of this window that take Tab focus count; the board is left out and put first
  // below.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child == board_ || child->isWindow() || child->window() != this ||
        !(child->focusPolicy() & Qt::TabFocus)) {
      continue;
    }
    // Each place is taken in window coordinates, since some controls sit inside the button panel.
    stops.push_back({child, QRect(child->mapTo(this, QPoint(0, 0)), child->size())});
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.place.top() < b.place.top(); });
  // Controls whose tops lie within half the first one's height read as one row, left to right.
  for (size_t row = 0; row < stops.size();) {
    size_t end = row + 1;
    while (end < stops.size() &&
           stops[end].place.top() - stops[row].place.top() < stops[row].place.height() / 2) {
      ++end;
    }
    std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(row),
                     stops.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Stop& a, const Stop& b) { return a.place.left() < b.place.left(); });
    row = end;
  }
  // The toolkit leaves a widget that takes no focus out of the order, and a board whose cells
  // come with the first game takes none yet: it goes first all the same.
  const Qt::FocusPolicy boardPolicy = board_->focusPolicy();
  board_->setFocusPolicy(Qt::StrongFocus);
  QWidget* previous = board_;
  for (const Stop& stop : stops) {
    setTabOrder(previous, stop.widget);
    previous = stop.widget;
  }
  board_->setFocusPolicy(boardPolicy);
}

void GameWindow::boardChanged() {
  if (board_) board_->refresh();
}

void GameWindow::setMessage(const QString& text) {
  if (lblMessage) lblMessage->setText(text);
  // A new message follows every move: the board has its new state too.
  boardChanged();
}

void GameWindow::showMessageNow(const QString& text) {
  setMessage(text);
  // Repaints at once, so the text shows even before control returns to the event loop.
  if (lblMessage) lblMessage->repaint();
}

void GameWindow::playSound(const QString& name, int mode) {
  PlayWave(sound(name), mode);
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  // The click position is converted from pixels to twips and rounded, then handed on as
  // MouseDownTw.
  const QPointF at = event->position() * ui::kTwipsPerPixel;
  MouseDownTw(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
}

void GameWindow::setKeyPreview(bool on) {
  if (on) {
    // Key preview is an application-wide filter, so the keys sent to any control of this window
    // reach KeyPreview first.
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !leaving_ && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // Only key presses to widgets of this window, and none once it is leaving; KeyPreview's answer
    // decides whether the key is swallowed.
    return KeyPreview(static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

void GameWindow::setOptionsDialog(std::function<QDialog*(GameWindow*)> factory) {
  optionsFactory_ = std::move(factory);
}

void GameWindow::setPlayerLabels(ui::Label* first, ui::Label* second) {
  lblPlayer = {first, second};
  first->setObjectName("lblPlayer0");
  second->setObjectName("lblPlayer1");
}

void GameWindow::updatePlayerLabels() {
  if (lblPlayer[0] == nullptr) return;
  // Two human players only when the game has a players setting and it reads 2; otherwise the
  // labels read You and Computer.
  const bool two =
      layout_.sides && layout_.sides->players != nullptr && Settings.*layout_.sides->players == 2;
  lblPlayer[0]->setText(two ? tr("Player 1", "lblPlayer") : tr("You", "lblPlayer"));
  lblPlayer[1]->setText(two ? tr("Player 2", "lblPlayer") : tr("Computer", "lblPlayer"));
}

void GameWindow::showOptions() {
  if (!optionsFactory_) return;
  // The dialog is made on first use when Load did not make it, and then kept for the window's
  // life.
  if (!options_) options_ = optionsFactory_(this);
  options_->exec();
}

void GameWindow::showHelp() {
  ui::platform().showHelp(this, layout_.game->helpContext);
}

void GameWindow::exitClicked() {
  // During a game the button reads Stop, and only ends the game.
  if (running_) {
    EndGame();
    return;
  }
  // Back to the menu: the window and its dialog go, and the next visit starts afresh.
  // Clicks and keys given during the last move are still queued for this window; a disabled
  // window drops them instead of playing on while hidden.
  leaving_ = true;
  setEnabled(false);
  hide();
  delete options_.data();
  menu_.ReturnFromGame();
  // close() is accepted because leaving_ is now set, and WA_DeleteOnClose then deletes the window.
  close();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // Game windows are left only by their Exit button.
  if (leaving_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace app
