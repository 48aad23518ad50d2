// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/real_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "ui/help_viewer.h"
#include "ui/sound_device.h"
#include "ui/warm_up.h"

namespace ui {

namespace {

// The connection to the sound server (or SDL's device, which streams silence while it is open)
// is closed once no sound has played and no key or mouse has moved for this long, and opened
// again in the background at the next touch.
constexpr double kIdleSeconds = 1.5;

}  // namespace

// Calls `then` once, when the event loop comes back after the next drawing of any window.
class AfterNextPaint : public QObject {
 public:
  explicit AfterNextPaint(std::function<void()> then) : then_(std::move(then)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

// Owns the device: opens it in the background before it is needed and closes it while the
// program waits for the player.
class SoundService : public QObject {
 public:
  SoundService() {
    if (QCoreApplication::instance() != nullptr) qApp->installEventFilter(this);
    clock_.start();
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &SoundService::closeIfIdle);
  }
  ~SoundService() override {
    delete afterPaint_.data();
    if (opening_.valid()) opening_.wait();
  }

  // A window has loaded its sounds: the device opens in the background once that window has
  // drawn itself (opening competes for the processor, and the window should show at once),
  // and any touch in a window opens it again after an idle close until a sound has played.
  // A sound played sooner waits for the device.
  void soundsLoaded() {
    anyWindow_ = true;
    if (afterPaint_) return;  // already waiting for that drawing
    if (QCoreApplication::instance() == nullptr) {
      openSoon();
      return;
    }
    afterPaint_ = new AfterNextPaint([this] { openSoon(); });
  }

  // Returns the length of the sound in seconds, or a negative number when it cannot be played.
  double play(const QByteArray& image) {
    if (device_) device_->stop();
    if (playableLength(image) < 0) return -1;
    const double played = device().play(image);
    if (played >= 0) {
      soundEnds_ = now() + played;
      window_ = QApplication::activeWindow();
      anyWindow_ = false;
      idleLater();
    }
    return played;
  }

  bool playing() const { return device_ && device_->playing(); }

  void stop() {
    // While the device opens nothing plays.
    if (device_) device_->stop();
  }

  // No window counts as one that plays sounds any more, and the device closes now: with the
  // sound off, touching a window must not open it again.
  void release() {
    delete afterPaint_.data();
    window_ = nullptr;
    anyWindow_ = false;
    idle_.stop();
    if (opening_.valid()) device_ = opening_.get();
    if (device_) device_->close();
  }

  // Sounds within a game's pauses belong together; the device stays open through them.
  void waitStarted() { ++waiting_; }
  void waitEnded() { --waiting_; }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
      case QEvent::Wheel:
        if (target->isWindowType() && touchesSoundWindow(static_cast<QWindow*>(target))) {
          lastTouch_ = now();
          openSoon();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  double now() const { return double(clock_.nsecsElapsed()) / 1e9; }

  bool touchesSoundWindow(QWindow* window) const {
    if (anyWindow_) return true;
    return window_ && window_->windowHandle() == window;
  }

  void openSoon() {
    idleLater();
    if (opening_.valid() || (device_ && !device_->canOpen())) return;
    opening_ =
        std::async(std::launch::async, [device = std::move(device_), name = name_]() mutable {
          if (!device) device = std::make_unique<SoundDevice>(name);
          device->open();
          return std::move(device);
        });
  }

  SoundDevice& device() {
    if (opening_.valid()) device_ = opening_.get();
    if (!device_) device_ = std::make_unique<SoundDevice>(name_);
    device_->open();
    return *device_;
  }

  void idleLater() {
    if (!idle_.isActive()) idle_.start(int(kIdleSeconds * 1000));
  }

  void closeIfIdle() {
    if (opening_.valid()) {
      // Opened in the background and not yet used: taken back here, so it can close.
      if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        idleLater();
        return;
      }
      device_ = opening_.get();
    }
    if (!device_ || !device_->isOpen()) return;
    const double left = std::max(soundEnds_, lastTouch_) + kIdleSeconds - now();
    if (waiting_ > 0 || device_->playing() || left > 0) {
      idle_.start(std::max(100, int(left * 1000)));
      return;
    }
    device_->close();
  }

  // The name volume controls show for the program's sound.
  QByteArray name_ = "Trovalo";
  QPointer<QObject> afterPaint_;
  QElapsedTimer clock_;
  QTimer idle_;
  std::unique_ptr<SoundDevice> device_;
  std::future<std::unique_ptr<SoundDevice>> opening_;
  double soundEnds_ = 0;
  double lastTouch_ = 0;
  int waiting_ = 0;
  // The window that played the last sound; touches elsewhere (the menu) leave the device shut.
  QPointer<QWidget> window_;
  bool anyWindow_ = false;
};

RealPlatform::RealPlatform() : sound_(std::make_unique<SoundService>()) {
  clock_.start();
}

RealPlatform::~RealPlatform() {
  delete help_.data();
}

void RealPlatform::soundLoaded(const QString&, const QByteArray&) {
  sound_->soundsLoaded();
}

bool RealPlatform::playSound(const QByteArray& image, bool untilDone) {
  const double length = sound_->play(image);
  if (length < 0) return false;
  if (untilDone) {
    wait(length);
    // The device may lag its clock by a buffer or two; let it finish, but never hang on it.
    for (int i = 0; i < 25 && sound_->playing(); ++i) wait(0.01);
  }
  return true;
}

void RealPlatform::stopSound() {
  sound_->stop();
}

void RealPlatform::soundOff() {
  sound_->release();
}

void RealPlatform::beep() {
  QApplication::beep();
}

void RealPlatform::wait(double seconds) {
  const qint64 until = clock_.nsecsElapsed() + qint64(std::max(0.0, seconds) * 1e9);
  for (;;) {
    const qint64 left = until - clock_.nsecsElapsed();
    if (left <= 0) return;
    const int ms = int((left + 999'999) / 1'000'000);
    if (QCoreApplication::instance() == nullptr) {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      continue;
    }
    // A nested loop that sleeps until the timer fires: paints and timers run, clicks and
    // keys stay queued for the handler that comes after.
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    sound_->waitStarted();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sound_->waitEnded();
  }
}

double RealPlatform::clock() {
  return double(clock_.nsecsElapsed()) / 1e9;
}

void RealPlatform::showHelp(QWidget* owner, int context) {
  if (!help_) help_ = new HelpViewer();
  help_->showTopic(helpFile_, context, owner);
}

void RealPlatform::warmUp() {
  // The sound libraries are left for the first game window to open: the menu does not carry
  // them while it waits.
  ui::warmUp();
}

void RealPlatform::messageBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

}  // namespace ui
