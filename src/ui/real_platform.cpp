// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/real_platform.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtEndian>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>

#include "ui/help_viewer.h"
#include "ui/warm_up.h"

namespace ui {

// SDL and its mixer are loaded when the first sound is, not at start-up: the mixer brings
// dozens of codec libraries with it, and the menu should not wait for them.
struct SdlApi {
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;

  bool load() {
    // The names come from the build, which also declares them as the package's dependencies.
    void* sdl = dlopen(TROVALO_SDL_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    void* mixer = sdl ? dlopen(TROVALO_MIXER_LIBRARY, RTLD_NOW | RTLD_GLOBAL) : nullptr;
    if (mixer == nullptr) return false;
    auto get = [](void* lib, auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      return fn != nullptr;
    };
    return get(sdl, SetHint, "SDL_SetHint") && get(sdl, InitSubSystem, "SDL_InitSubSystem") &&
           get(sdl, QuitSubSystem, "SDL_QuitSubSystem") &&
           get(sdl, RWFromConstMem, "SDL_RWFromConstMem") &&
           get(mixer, OpenAudioDevice, "Mix_OpenAudioDevice") &&
           get(mixer, AllocateChannels, "Mix_AllocateChannels") &&
           get(mixer, LoadWAV_RW, "Mix_LoadWAV_RW") &&
           get(mixer, PlayChannelTimed, "Mix_PlayChannelTimed") &&
           get(mixer, QuerySpec, "Mix_QuerySpec") && get(mixer, Playing, "Mix_Playing") &&
           get(mixer, HaltChannel, "Mix_HaltChannel") && get(mixer, FreeChunk, "Mix_FreeChunk") &&
           get(mixer, CloseAudio, "Mix_CloseAudio");
  }
};

namespace {

// Longer or larger sound files are taken as unreadable: a game plays short effects, and a
// crafted header (a rate of 1 Hz, say) would otherwise be decoded into hundreds of megabytes
// and hold a window for an hour in a sound played to its end.
constexpr double kLongestSound = 10.0;
constexpr qsizetype kLargestSound = 4 << 20;

// The mixer's buffer decides how soon a click is heard: 256 frames at 22050 Hz are about
// 12 ms, short enough to feel instant and long enough not to crackle on a busy machine.
constexpr int kRate = 22050;
constexpr int kBufferFrames = 256;

// The device streams silence for as long as it is open, waking the sound server a thousand
// times a second; it is closed once no sound has played and no key or mouse has moved for
// this long, and opened again in the background at the next touch.
constexpr double kIdleSeconds = 1.5;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a line for every device SDL probes before it falls back
// to silence; the program has nothing to tell the user about that.
void quietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(&ignoreAlsaError);
}

// The length in seconds of a wave image, read from its header; negative when the image is not
// a wave file that can be played. The decoder goes by the sample rate while the header also
// states a byte rate; the longer of the two lengths counts, so neither field can hide a sound
// that lasts for hours.
double waveLength(const QByteArray& image) {
  auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(image.constData() + at); };
  auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(image.constData() + at); };
  if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") return -1;
  double bytesPerSecond = 0;
  for (qsizetype at = 12; at + 8 <= image.size();) {
    const QByteArray id = image.mid(at, 4);
    const quint32 size = u32(at + 4);
    if (id == "fmt " && at + 24 <= image.size()) {
      const int bits = std::max<int>(u16(at + 22), 4);  // compressed formats give 4 or none
      const double fromRate = double(u32(at + 12)) * u16(at + 10) * bits / 8;
      bytesPerSecond = std::min<double>(u32(at + 16), fromRate);
    }
    if (id == "data") {
      if (bytesPerSecond <= 0) return -1;
      const qsizetype available = std::min<qsizetype>(size, image.size() - at - 8);
      return double(available) / bytesPerSecond;
    }
    at += 8 + qsizetype(size) + (size & 1);
  }
  return -1;
}

}  // namespace

// The sound device. When no real device can be opened, SDL's silent driver takes its place;
// and should SDL itself be missing, sounds are timed from their headers. Either way a sound
// lasts as long as it would have, and the games keep their pace.
class SoundDevice {
 public:
  explicit SoundDevice(const QByteArray& name) {
    if (!sdl_.load()) return;
    quietAlsa();
    sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Volume controls list the sounds under the program's name.
    sdl_.SetHint(SDL_HINT_APP_NAME, name.constData());
    sdl_.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.constData());
    sdl_.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name.constData());
    ready_ = sdl_.InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  ~SoundDevice() {
    close();
    if (ready_) sdl_.QuitSubSystem(SDL_INIT_AUDIO);
  }

  // SDL stays loaded while the device is closed, so opening it again takes only the device.
  void open() {
    if (!ready_ || open_) return;
    if (openMixer()) return;
    sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    sdl_.SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ready_ = sdl_.InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer();
  }
  void close() {
    if (!open_) return;
    sdl_.HaltChannel(-1);
    freeChunk();
    sdl_.CloseAudio();
    open_ = false;
  }
  bool isOpen() const { return open_; }
  bool canOpen() const { return ready_ && !open_; }

  // Starts the image on the one channel, cutting off what plays; returns its length in
  // seconds, or a negative number when it cannot be played.
  double play(const QByteArray& image) {
    stop();
    if (!open_) return waveLength(image);
    SDL_RWops* rw = sdl_.RWFromConstMem(image.constData(), int(image.size()));
    chunk_ = rw ? sdl_.LoadWAV_RW(rw, 1) : nullptr;
    if (chunk_ == nullptr) return -1;
    if (sdl_.PlayChannelTimed(0, chunk_, 0, -1) < 0) return -1;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    sdl_.QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk_->alen / bytesPerSecond : 0.0;
  }

  bool playing() const { return open_ && sdl_.Playing(0) != 0; }

  void stop() {
    if (!open_) return;
    sdl_.HaltChannel(0);
    freeChunk();
  }

 private:
  bool openMixer() {
    if (sdl_.OpenAudioDevice(kRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
      return false;
    }
    sdl_.AllocateChannels(1);
    open_ = true;
    return true;
  }
  void freeChunk() {
    if (chunk_ != nullptr) sdl_.FreeChunk(chunk_);
    chunk_ = nullptr;
  }

  SdlApi sdl_;
  bool ready_ = false;
  bool open_ = false;
  Mix_Chunk* chunk_ = nullptr;
};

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
    const double length = waveLength(image);
    if (image.size() > kLargestSound || length < 0 || length > kLongestSound) return -1;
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
      idleLater();
      return;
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
  ui::warmUp();
  // Loading the sound libraries is the bulk of opening the device; done now, it no longer
  // competes with the first game window for the processor. The device itself still opens
  // with that window's sounds, so no sound thread runs while the menu waits.
  SdlApi().load();
}

void RealPlatform::messageBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

}  // namespace ui
