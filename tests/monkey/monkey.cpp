// SPDX-License-Identifier: GPL-3.0-or-later
// The real program played at random, as a child who cannot read yet might play it: clicks
// anywhere in the window in front and keys from all over the keyboard, window after window,
// sent through the display server like the clicks and keys of a real mouse and keyboard.
// Every choice comes from the seed, so a run that found a fault can be played again.
//
// Afterwards, and all along, it checks that the program is alive and answers, that a window
// on show always has a way out (Exit or Stop can be pressed once the program is idle), that a
// game window still opens and closes, and that the settings file written at exit is whole.
//
// Usage: trovalo_monkey [--seed N] [--events N] [--seconds S] [--only NAME]...
// The executable must lie in a program folder (sounds, help and pictures beside it), under a
// display server with the XTEST extension and no window manager. It adds hostile files of its
// own to that folder (see plantHostileFiles): use a copy of the folder.
#include <X11/keysym.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/game_table.h"
#include "app/game_window.h"
#include "app/menu_window.h"
#include "app/random.h"
#include "app/settings.h"
#include "program.h"
#include "ui/controls/button3d.h"
#include "ui/help_viewer.h"
#include "x_input.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A program that has not taken a queued call for this long is hung.
constexpr auto kHang = 20s;
// An idle window without a way out for this long is stuck.
constexpr auto kStuck = 3s;

struct Options {
  std::uint64_t seed = 1;
  int events = 200;           // per phase
  double seconds = 30;        // per phase, whichever comes first
  std::vector<QString> only;  // phase names; all when empty
};

// What is on the screen, read on the program's own thread.
struct Scene {
  enum class Front { None, Menu, Game, Dialog, Help };
  Front front = Front::None;
  QRect rect;             // the front window's client area on the screen
  QString name;           // its object name (dialogs) or title
  bool busy = false;      // a handler is waiting (a move, a pause, a sound): input is queued
  bool gameOpen = false;  // a game window is on show
  bool helpOpen = false;
  bool wayOut = true;  // the game window, idle and in front, can be left
  QRect menuExit;      // the menu's Exit button, which ends the run
};

// One line of figures per phase.
struct Figures {
  QString phase;
  int events = 0, clicks = 0, keys = 0, left = 0, dialogs = 0, help = 0, queued = 0;
  int arrivedClicks = 0, arrivedKeys = 0;
  // A hang ends the run where it happens (see hung()), so it has no count here.
  int stuck = 0, failures = 0;
  double seconds = 0;
};

// Counts the clicks and keys that reached the program's windows from the display server.
class Arrivals : public QObject {
 public:
  std::atomic<int> clicks = 0, keys = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched->isWindowType() && event->spontaneous()) {
      if (event->type() == QEvent::MouseButtonPress) ++clicks;
      // Alt held for an access key is part of that key, not a key of its own.
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
        ++keys;
    }
    return false;
  }
};

QRect screenRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

ui::HelpViewer* helpViewer() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* viewer = qobject_cast<ui::HelpViewer*>(widget); viewer && viewer->isVisible())
      return viewer;
  return nullptr;
}

class Monkey {
 public:
  Monkey(Options options, app::frmMenu& menu) : options_(std::move(options)), menu_(&menu) {}

  void start() {
    qApp->installEventFilter(&arrivals_);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] {
      const std::lock_guard lock(alive_);
      running_ = false;
    });
    thread_ = std::thread([this] { run(); });
  }
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  bool passed() const { return passed_; }
  bool exitedByMenu() const { return exitedByMenu_; }

 private:
  // Runs `f` on the program's thread and returns what it gave; nothing when the program has
  // ended, and the run ends here when the program does not take the call in time.
  template <class F>
  auto onProgram(F f) -> std::optional<decltype(f())> {
    using Result = decltype(f());
    auto promise = std::make_shared<std::promise<Result>>();
    auto future = promise->get_future();
    {
      const std::lock_guard lock(alive_);
      if (!running_) return std::nullopt;
      QMetaObject::invokeMethod(
          qApp, [promise, f] { promise->set_value(f()); }, Qt::QueuedConnection);
    }
    const auto deadline = Clock::now() + kHang;
    while (future.wait_for(50ms) != std::future_status::ready) {
      if (!isRunning()) return std::nullopt;
      if (Clock::now() > deadline) hung();
    }
    try {
      return future.get();
    } catch (const std::future_error&) {
      return std::nullopt;
    }
  }

  bool isRunning() {
    const std::lock_guard lock(alive_);
    return running_;
  }

  [[noreturn]] void hung() {
    std::printf("HANG in phase %s after %d events: the program took no call for %lld s\n",
                qPrintable(current_.phase), current_.events,
                static_cast<long long>(std::chrono::seconds(kHang).count()));
    std::printf("replay: trovalo_monkey --seed %llu --only '%s' --events %d\n",
                static_cast<unsigned long long>(options_.seed), qPrintable(current_.phase),
                current_.events + 1);
    std::fflush(stdout);
    std::_Exit(3);
  }

  Scene scene(bool helpInFront) {
    auto read = [menu = menu_, helpInFront] {
      Scene s;
      if (!menu) return s;
      const int level = QThread::currentThread()->loopLevel();
      s.menuExit = screenRect(menu->cmdExit);
      QWidget* game = menu->currentGame();
      s.gameOpen = game && game->isVisible();
      ui::HelpViewer* help = helpViewer();
      s.helpOpen = help != nullptr;
      QWidget* front = nullptr;
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
        s.front = Scene::Front::Dialog;
        front = modal;
        s.name = modal->objectName().isEmpty() ? QString::fromUtf8(modal->metaObject()->className())
                                               : modal->objectName();
        s.busy = level > 2;
      } else {
        s.busy = level > 1;
        if (helpInFront && help) {
          s.front = Scene::Front::Help;
          front = help;
        } else if (s.gameOpen) {
          s.front = Scene::Front::Game;
          front = game;
          if (!s.busy) {
            auto* window = qobject_cast<app::GameWindow*>(game);
            QAbstractButton* exit = window ? window->cmdExit : nullptr;
            s.wayOut = game->isEnabled() && exit && exit->isVisible() && exit->isEnabled();
          }
        } else if (menu->isVisible()) {
          s.front = Scene::Front::Menu;
          front = menu;
        }
      }
      if (front) {
        s.rect = screenRect(front);
        if (s.name.isEmpty()) s.name = front->windowTitle();
        // What a window manager does for the window a child clicks: it takes the keys.
        if (!front->isActiveWindow()) front->activateWindow();
      }
      return s;
    };
    return onProgram(read).value_or(Scene{});
  }

  // --- Input through the display server ---

  void moveTo(QPoint p) { input_->moveTo(p.x(), p.y()); }
  void click(QPoint p, unsigned button = 1) {
    input_->click(p.x(), p.y(), button);
    ++current_.clicks;
  }
  void key(unsigned long sym, bool alt = false) {
    input_->key(sym, alt);
    ++current_.keys;
  }

  // --- Waiting ---

  // Waits until the program is idle, or a dialog waits for input; the scene then.
  Scene settle(bool helpInFront, std::chrono::milliseconds atMost = 10s) {
    const auto until = Clock::now() + atMost;
    for (;;) {
      std::this_thread::sleep_for(5ms);
      Scene s = scene(helpInFront);
      if (!isRunning()) return s;
      if (!s.busy && s.front != Scene::Front::None) return s;
      if (Clock::now() > until) return s;
    }
  }

  template <class Pred>
  bool waitFor(Pred pred, bool helpInFront, std::chrono::milliseconds atMost = 10s) {
    const auto until = Clock::now() + atMost;
    while (Clock::now() < until && isRunning()) {
      if (pred(settle(helpInFront, 2s))) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  void fail(const char* what) {
    ++current_.failures;
    passed_ = false;
    std::printf("FAIL in phase %s after %d events: %s\n", qPrintable(current_.phase),
                current_.events, what);
    std::fflush(stdout);
  }

  // --- One random event ---

  void randomEvent(std::mt19937_64& dice, const Scene& s) {
    std::uniform_real_distribution<double> unit(0, 1);
    const bool menuInFront = s.front == Scene::Front::Menu;
    if (unit(dice) < 0.72) {
      // A click anywhere inside the window in front; never on the menu's Exit, which ends
      // the program.
      for (int tries = 0; tries < 20; ++tries) {
        const QPoint p(s.rect.left() + int(unit(dice) * s.rect.width()),
                       s.rect.top() + int(unit(dice) * s.rect.height()));
        if (menuInFront && s.menuExit.adjusted(-2, -2, 2, 2).contains(p)) continue;
        click(p, unit(dice) < 0.9 ? 1 : 3);
        return;
      }
      return;
    }
    static const std::vector<unsigned long> keys = [] {
      std::vector<unsigned long> k;
      for (unsigned long c = XK_0; c <= XK_9; ++c) k.push_back(c);
      for (unsigned long c = XK_a; c <= XK_z; ++c) k.push_back(c);
      for (unsigned long c :
           {XK_Return, XK_Escape, XK_F1, XK_space, XK_Tab, XK_Left, XK_Right, XK_Up, XK_Down,
            XK_BackSpace, XK_Delete, XK_Home, XK_End, XK_minus, XK_plus})
        k.push_back(c);
      return k;
    }();
    const unsigned long sym = keys[std::size_t(unit(dice) * double(keys.size()))];
    const bool alt = sym >= XK_a && sym <= XK_z && unit(dice) < 0.4;
    // On the menu, Enter and Space press the button with the focus, which may be Exit.
    if (menuInFront && (sym == XK_Return || sym == XK_space)) return;
    // Keys go to the window under the pointer when no window manager gives the focus.
    moveTo(s.rect.center());
    key(sym, alt);
  }

  // --- Leaving ---

  // Closes whatever is in front by the buttons and keys a user has, until the menu is
  // back: dialogs by Escape or a button, the game window by Stop and Exit.
  bool leaveToMenu() {
    for (int round = 0; round < 40 && isRunning(); ++round) {
      if (dismissPopup()) {
        std::this_thread::sleep_for(50ms);
        continue;
      }
      const Scene s = settle(false);
      if (s.helpOpen) closeHelp();
      switch (s.front) {
        case Scene::Front::Menu:
          if (!s.gameOpen) return true;
          break;
        case Scene::Front::Dialog: {
          moveTo(s.rect.center());
          key(round % 2 == 0 ? XK_Escape : XK_Return);
          break;
        }
        case Scene::Front::Game: {
          const auto exit = onProgram([menu = menu_] {
            auto* window = menu ? qobject_cast<app::GameWindow*>(menu->currentGame()) : nullptr;
            return window && window->cmdExit->isEnabled() && window->cmdExit->isVisible()
                       ? screenRect(window->cmdExit).center()
                       : QPoint(-1, -1);
          });
          if (exit && exit->x() >= 0) click(*exit);
          break;
        }
        default:
          break;
      }
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // A popup (a menu, a list dropped down) takes every key and click until it goes: Escape
  // closes it, as it would for a user. True when there was one.
  bool dismissPopup() {
    const auto at = onProgram([] {
      QWidget* popup = QApplication::activePopupWidget();
      return popup ? screenRect(popup).center() : QPoint(-1, -1);
    });
    if (!at || at->x() < 0) return false;
    moveTo(*at);
    key(XK_Escape);
    return true;
  }

  // Closes the help viewer as its reader would: whatever popup it opened first, then its own
  // Close button.
  void closeHelp() {
    for (int round = 0; round < 20 && isRunning(); ++round) {
      if (dismissPopup()) {
        std::this_thread::sleep_for(50ms);
        continue;
      }
      const auto close = onProgram([] {
        ui::HelpViewer* help = helpViewer();
        auto* button =
            help ? help->findChild<QAbstractButton*>(QStringLiteral("cmdClose")) : nullptr;
        return button && button->isVisible() ? screenRect(button).center() : QPoint(-1, -1);
      });
      if (!close || close->x() < 0) return;
      click(*close);
      if (waitFor([](const Scene& s) { return !s.helpOpen; }, true, 2s)) return;
    }
    if (isRunning()) fail("the help viewer could not be closed by its Close button");
  }

  // --- Phases ---

  std::optional<QPoint> menuButton(int index) {
    return onProgram([menu = menu_, index] {
      if (!menu) return QPoint(-1, -1);
      QAbstractButton* button = index < 0 ? static_cast<QAbstractButton*>(menu->cmdHelp)
                                          : menu->cmdChoice[std::size_t(index)];
      return button->isEnabled() ? screenRect(button).center() : QPoint(-1, -1);
    });
  }

  bool openFromMenu(int index) {
    if (!waitFor([](const Scene& s) { return s.front == Scene::Front::Menu; }, index < 0)) {
      fail("the menu is not in front");
      return false;
    }
    const auto at = menuButton(index);
    if (!at || at->x() < 0) {
      fail("the menu button cannot be pressed");
      return false;
    }
    click(*at);
    const bool open =
        waitFor([index](const Scene& s) { return index < 0 ? s.helpOpen : s.gameOpen; }, index < 0);
    if (!open) fail(index < 0 ? "the help viewer did not open" : "the game window did not open");
    return open;
  }

  bool wanted(const QString& phase) const {
    if (options_.only.empty()) return true;
    for (const QString& name : options_.only)
      if (name.compare(phase, Qt::CaseInsensitive) == 0) return true;
    return false;
  }

  // `index`: a game's menu button, -1 the help viewer, -2 the menu itself.
  void phase(int number, int index, const QString& name) {
    if (!wanted(name) || !isRunning()) return;
    current_ = Figures{};
    current_.phase = name;
    arrivals_.clicks = 0;
    arrivals_.keys = 0;
    std::printf("phase %s: start\n", qPrintable(name));
    std::fflush(stdout);
    std::mt19937_64 dice(options_.seed * 1000003u + std::uint64_t(number));
    onProgram([seed = options_.seed, number] {
      app::seedFromSequence(seed * 7919u + std::uint64_t(number));
      return true;
    });
    const auto started = Clock::now();
    const auto budget = std::chrono::duration<double>(options_.seconds);
    const bool help = index == -1;
    if (index != -2 && !openFromMenu(index)) {
      finish(started);
      return;
    }
    QString lastDialog;
    Clock::time_point noWayOutSince{};
    bool noWayOut = false;
    std::uniform_real_distribution<double> unit(0, 1);
    while (current_.events < options_.events && Clock::now() - started < budget && isRunning()) {
      // Now and then an event goes in while the program is still busy, to be queued.
      const bool queue = unit(dice) < 0.1;
      Scene s = queue ? scene(help) : settle(help);
      if (queue && s.busy) ++current_.queued;
      if (!isRunning()) break;

      if (s.front == Scene::Front::Dialog && s.name != lastDialog) ++current_.dialogs;
      lastDialog = s.front == Scene::Front::Dialog ? s.name : QString();
      if (s.helpOpen && !help) {
        // Help asked for from a game: the viewer stands beside the window; close it by its
        // own button, so the keys keep going to the game.
        ++current_.help;
        closeHelp();
        continue;
      }

      // Whatever the window shows, once idle it can be left.
      if (s.front == Scene::Front::Game && !s.busy && !s.wayOut) {
        if (!noWayOut) noWayOutSince = Clock::now();
        noWayOut = true;
        if (Clock::now() - noWayOutSince > kStuck) {
          ++current_.stuck;
          fail("the idle game window has neither Exit nor Stop to press");
          break;
        }
      } else {
        noWayOut = false;
      }

      // Out of the window under test: open it again, as a child would.
      if (index >= 0 && s.front == Scene::Front::Menu) {
        ++current_.left;
        if (!openFromMenu(index)) break;
        continue;
      }
      if (help && !s.helpOpen && s.front == Scene::Front::Menu) {
        ++current_.left;
        if (!openFromMenu(-1)) break;
        continue;
      }
      if (index == -2 && s.front == Scene::Front::Game) {
        // A game opened from the menu: straight back to the menu.
        ++current_.left;
        if (!leaveToMenu()) {
          ++current_.stuck;
          fail("a game opened from the menu could not be left");
          break;
        }
        continue;
      }
      if (s.front == Scene::Front::None || s.rect.isEmpty()) {
        std::this_thread::sleep_for(20ms);
        continue;
      }
      randomEvent(dice, s);
      ++current_.events;
    }
    if (help) closeHelp();
    if (isRunning() && !leaveToMenu()) {
      ++current_.stuck;
      fail("the window could not be left by its own buttons and keys");
    }
    finish(started);
  }

  void finish(Clock::time_point started) {
    current_.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    current_.arrivedClicks = arrivals_.clicks;
    current_.arrivedKeys = arrivals_.keys;
    std::printf(
        "phase %s: events %d (clicks %d of which %d arrived, keys %d of which %d arrived, "
        "queued while busy %d), left %d, dialogs %d, help %d, stuck %d, failures %d, "
        "%.1f s\n",
        qPrintable(current_.phase), current_.events, current_.clicks, current_.arrivedClicks,
        current_.keys, current_.arrivedKeys, current_.queued, current_.left, current_.dialogs,
        current_.help, current_.stuck, current_.failures, current_.seconds);
    std::fflush(stdout);
  }

  void run() {
    input_ = std::make_unique<XInput>();
    if (!input_->ok()) {
      std::printf("FAIL: no display with the XTEST extension\n");
      std::fflush(stdout);
      std::_Exit(2);
    }
    settle(false);
    phase(0, -2, QStringLiteral("Menu"));
    phase(1, -1, QStringLiteral("Help"));
    const std::span<const app::GameEntry* const> games = app::Games();
    for (int i = 0; i < int(games.size()); ++i)
      phase(2 + i, i, QString::fromUtf8(games[std::size_t(i)]->caption).remove('&'));

    // The program still answers: a game window opens and closes.
    current_ = Figures{};
    current_.phase = QStringLiteral("Answers");
    if (isRunning() && openFromMenu(0) && !leaveToMenu())
      fail("a game window opened after the run could not be closed");

    // The menu's Exit ends the program, which writes its settings.
    if (isRunning()) {
      current_.phase = QStringLiteral("Exit");
      if (!waitFor([](const Scene& s) { return s.front == Scene::Front::Menu; }, false)) {
        fail("the menu is not in front at the end");
      }
      const Scene s = settle(false);
      exitedByMenu_ = true;
      click(s.menuExit.center());
    }
    input_.reset();
  }

  Options options_;
  Arrivals arrivals_;
  QPointer<app::frmMenu> menu_;
  std::thread thread_;
  std::mutex alive_;
  bool running_ = true;
  std::unique_ptr<XInput> input_;
  Figures current_;
  std::atomic<bool> passed_ = true;
  std::atomic<bool> exitedByMenu_ = false;
};

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const char* value = argv[++i];
    if (arg == "--seed")
      options.seed = std::strtoull(value, nullptr, 10);
    else if (arg == "--events")
      options.events = std::atoi(value);
    else if (arg == "--seconds")
      options.seconds = std::atof(value);
    else if (arg == "--only")
      options.only.push_back(QString::fromUtf8(value));
    else
      return std::nullopt;
  }
  return options;
}

// The file the program wrote at exit must read back, and be exactly what its record formats to.
bool settingsWellFormed() {
  const QString path = app::SettingsFilePaths().write;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::printf("FAIL: no settings file at %s\n", qPrintable(path));
    return false;
  }
  const QByteArray text = file.readAll();
  const auto record = app::ParseSettings(text);
  if (!record || app::FormatSettings(*record) != text) {
    std::printf("FAIL: the settings file %s is not well-formed\n", qPrintable(path));
    return false;
  }
  std::printf("settings: %s well-formed\n", qPrintable(path));
  return true;
}

// Files that may lie in a program folder beside the program's own, which must neither hang
// nor stall it: a picture that would take seconds to draw, and, for odd seeds (even ones
// read the real help), a help file that is a pipe nobody writes to.
void plantHostileFiles(const QString& folder, std::uint64_t seed) {
  std::vector<std::uint16_t> words;
  auto record = [&words](std::uint16_t function, const std::vector<std::uint16_t>& params) {
    const auto size = std::uint32_t(3 + params.size());
    words.insert(words.end(), {std::uint16_t(size & 0xFFFF), std::uint16_t(size >> 16), function});
    words.insert(words.end(), params.begin(), params.end());
  };
  constexpr std::uint16_t kExtent = 1000, kCorners = 6000;
  record(0x020B, {0, 0});              // SETWINDOWORG
  record(0x020C, {kExtent, kExtent});  // SETWINDOWEXT
  record(0x02FC, {0, 0x00FF, 0, 0});   // CREATEBRUSHINDIRECT, red
  record(0x012D, {0});                 // SELECTOBJECT
  std::vector<std::uint16_t> corners{kCorners};
  std::mt19937 engine(1);
  for (int i = 0; i < 2 * kCorners; ++i) corners.push_back(std::uint16_t(engine() % kExtent));
  record(0x0324, corners);  // POLYGON
  record(0x0000, {});       // EOF
  const auto total = std::uint32_t(9 + words.size());
  const auto largest = std::uint32_t(3 + corners.size());
  std::vector<std::uint16_t> file{0xCDD7, 0x9AC6, 0, 0, 0, kExtent, kExtent, 1440, 0, 0};
  std::uint16_t sum = 0;
  for (const std::uint16_t w : file) sum ^= w;
  file.push_back(sum);
  file.insert(file.end(), {1, 9, 0x0300, std::uint16_t(total & 0xFFFF), std::uint16_t(total >> 16),
                           1, std::uint16_t(largest & 0xFFFF), std::uint16_t(largest >> 16), 0});
  file.insert(file.end(), words.begin(), words.end());
  QFile picture(QDir(folder).filePath(QStringLiteral("ZIGZAG.wmf")));
  if (picture.open(QIODevice::WriteOnly)) {
    for (const std::uint16_t w : file) picture.write(QByteArray{char(w & 0xFF), char(w >> 8)});
  }
  if (seed % 2 == 1) {
    const QString help = QDir(folder).filePath(QStringLiteral("trova.hlp"));
    QFile::remove(help);
    ::mkfifo(QFile::encodeName(help).constData(), 0600);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: trovalo_monkey [--seed N] [--events N] [--seconds S] [--only NAME]...\n");
    return 2;
  }
  std::printf("monkey: seed %llu, at most %d events or %.0f s a phase\n",
              static_cast<unsigned long long>(options->seed), options->events, options->seconds);
  std::fflush(stdout);
  plantHostileFiles(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath(), options->seed);
  std::unique_ptr<Monkey> monkey;
  int qtArgc = 1;
  const int status = trovalo::runProgram(qtArgc, argv, [&](app::frmMenu& menu) {
    monkey = std::make_unique<Monkey>(*options, menu);
    monkey->start();
  });
  monkey->join();
  bool ok = monkey->passed();
  if (!monkey->exitedByMenu()) {
    std::printf("FAIL: the program ended before the run did\n");
    ok = false;
  }
  if (status != 0) {
    std::printf("FAIL: exit status %d\n", status);
    ok = false;
  }
  ok = settingsWellFormed() && ok;
  std::printf("monkey: %s (seed %llu)\n", ok ? "passed" : "FAILED",
              static_cast<unsigned long long>(options->seed));
  return ok ? 0 : 1;
}
