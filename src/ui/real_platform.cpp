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
#include <QtEndian>
#include <chrono>
#include <cmath>
#include <functional>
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
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    void* mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL) : nullptr;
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

// The length in seconds of a PCM wave image, read from its header; negative when the image
// is not a wave file that can be played.
double waveLength(const QByteArray& image) {
  auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(image.constData() + at); };
  if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") return -1;
  double bytesPerSecond = 0;
  for (qsizetype at = 12; at + 8 <= image.size();) {
    const QByteArray id = image.mid(at, 4);
    const quint32 size = u32(at + 4);
    if (id == "fmt " && at + 20 <= image.size()) bytesPerSecond = u32(at + 16);
    if (id == "data") {
      if (bytesPerSecond <= 0) return -1;
      const qsizetype available = std::min<qsizetype>(size, image.size() - at - 8);
      return double(available) / bytesPerSecond;
    }
    at += 8 + size + (size & 1);
  }
  return -1;
}

// The sound device, opened on the first sound a window loads. When no real device can be
// opened, SDL's silent driver takes its place; and should SDL itself be missing, sounds are
// timed from their headers. Either way a sound lasts as long as it would have, and the games
// keep their pace.
class SoundDevice {
 public:
  SoundDevice() {
    if (!sdl_.load()) return;
    sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!open()) {
      sdl_.SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      open();
    }
  }
  ~SoundDevice() {
    if (!open_) return;
    sdl_.HaltChannel(-1);
    freeChunk();
    sdl_.CloseAudio();
    sdl_.QuitSubSystem(SDL_INIT_AUDIO);
  }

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
  bool open() {
    if (sdl_.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (sdl_.OpenAudioDevice(22050, AUDIO_S16SYS, 1, 512, nullptr,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
      sdl_.QuitSubSystem(SDL_INIT_AUDIO);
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
  bool open_ = false;
  Mix_Chunk* chunk_ = nullptr;
};

RealPlatform::RealPlatform() {
  clock_.start();
}

RealPlatform::~RealPlatform() {
  delete openAfterPaint_.data();
  delete help_.data();
}

namespace {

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

}  // namespace

void RealPlatform::soundLoaded(const QString&, const QByteArray&) {
  // The device opens in the background, but only once the window that loads the sound has
  // drawn itself: opening it competes for the processor, and the window should show at once.
  // The first sound played waits for the device if it is not ready yet.
  if (sound_ || opening_.valid() || openAfterPaint_) return;
  openAfterPaint_ = new AfterNextPaint([this] {
    if (!sound_ && !opening_.valid()) {
      opening_ = std::async(std::launch::async, [] { return std::make_unique<SoundDevice>(); });
    }
  });
}

SoundDevice& RealPlatform::device() {
  if (!sound_) sound_ = opening_.valid() ? opening_.get() : std::make_unique<SoundDevice>();
  return *sound_;
}

bool RealPlatform::playSound(const QByteArray& image, bool untilDone) {
  SoundDevice& sound = device();
  const double length = sound.play(image);
  if (length < 0) return false;
  if (untilDone) {
    wait(length);
    // The device may lag its clock by a buffer or two; let it finish, but never hang on it.
    for (int i = 0; i < 25 && sound.playing(); ++i) wait(0.01);
  }
  return true;
}

void RealPlatform::stopSound() {
  if (sound_ || opening_.valid()) device().stop();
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
    loop.exec(QEventLoop::ExcludeUserInputEvents);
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
