// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/real_platform.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

#include "ui/help_viewer.h"

namespace ui {

// The sound device, opened on the first sound a window loads. When no real device can be
// opened, SDL's silent driver takes its place so that sounds still last as long as they
// would have, and the games keep their pace.
class SoundDevice {
 public:
  SoundDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!open()) {
      qputenv("SDL_AUDIODRIVER", "dummy");
      open();
    }
  }
  ~SoundDevice() {
    if (open_) {
      Mix_HaltChannel(-1);
      freeChunk();
      Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const { return open_; }

  // Starts the image on the one channel, cutting off what plays; returns its length in
  // seconds, or a negative number when it cannot be played.
  double play(const QByteArray& image) {
    if (!open_) return -1;
    stop();
    SDL_RWops* rw = SDL_RWFromConstMem(image.constData(), int(image.size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk_ == nullptr) return -1;
    if (Mix_PlayChannel(0, chunk_, 0) < 0) return -1;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk_->alen / bytesPerSecond : 0.0;
  }

  bool playing() const { return open_ && Mix_Playing(0) != 0; }

  void stop() {
    if (!open_) return;
    Mix_HaltChannel(0);
    freeChunk();
  }

 private:
  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 1, 512, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(1);
    open_ = true;
    return true;
  }
  void freeChunk() {
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }

  bool open_ = false;
  Mix_Chunk* chunk_ = nullptr;
};

RealPlatform::RealPlatform() {
  clock_.start();
}

RealPlatform::~RealPlatform() {
  delete help_.data();
}

void RealPlatform::soundLoaded(const QString&, const QByteArray&) {
  if (!sound_) sound_ = std::make_unique<SoundDevice>();
}

bool RealPlatform::playSound(const QByteArray& image, bool untilDone) {
  if (!sound_) sound_ = std::make_unique<SoundDevice>();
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
  if (sound_) sound_->stop();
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

void RealPlatform::showHelp(QWidget*, int context) {
  if (!help_) help_ = new HelpViewer();
  help_->showTopic(helpFile_, context);
}

void RealPlatform::messageBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

}  // namespace ui
