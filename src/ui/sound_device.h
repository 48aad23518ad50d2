// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <memory>

struct Mix_Chunk;

namespace ui {

struct SdlApi;

// SDL and its mixer are loaded when the first sound is, not at start-up: the mixer brings
// dozens of codec libraries with it, and the menu should not wait for them. Returns whether
// both could be loaded; loading them again costs nothing.
bool loadSoundLibraries();

// The length in seconds of a sound image the program will hand to the mixer; negative when it
// is no wave file, or one too large or too long for a game's sound effect.
double playableLength(const QByteArray& image);

// The sound device. When no real device can be opened, SDL's silent driver takes its place;
// and should SDL itself be missing, sounds are timed from their headers. Either way a sound
// lasts as long as it would have, and the games keep their pace.
class SoundDevice {
 public:
  explicit SoundDevice(const QByteArray& name);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // SDL stays loaded while the device is closed, so opening it again takes only the device.
  void open();
  void close();
  bool isOpen() const { return open_; }
  bool canOpen() const { return ready_ && !open_; }

  // Starts an image that passed playableLength() on the one channel, cutting off what plays;
  // returns its length in seconds, or a negative number when it cannot be played.
  double play(const QByteArray& image);
  bool playing() const;
  void stop();

 private:
  bool openMixer();
  void freeChunk();

  std::unique_ptr<SdlApi> sdl_;
  bool ready_ = false;
  bool open_ = false;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace ui
