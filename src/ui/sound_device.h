// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <atomic>
#include <memory>

namespace ui {

// The samples of a wave image as they lie in the file: their encoding, rate and channels, and
// where they start and how many bytes they take within the image.
struct WaveSamples {
  enum class Encoding { None, U8, S16, S24, S32, Float32, ALaw, MuLaw };
  Encoding encoding = Encoding::None;
  int rate = 0;
  int channels = 0;
  qsizetype offset = 0;
  qsizetype size = 0;  // whole frames only

  int bytesPerFrame() const;
  double seconds() const { return rate > 0 ? double(size) / (double(rate) * bytesPerFrame()) : 0; }
};

// Finds the samples of a plain (uncompressed, A-law or µ-law) wave image, which a sound server
// plays as they are; Encoding::None for anything else. A data chunk that claims more than the
// image holds is taken for the bytes there are.
WaveSamples waveSamples(const QByteArray& image);

// The length in seconds of a sound image the program will play; negative when it is no wave
// file, or one too large or too long for a game's sound effect.
double playableLength(const QByteArray& image);

// The sound device: a connection to the sound server (PulseAudio, or PipeWire serving its
// protocol) that is handed each sound whole, so no thread of the program has to wake in time
// while it plays. Without a server, SDL plays to whatever device it finds; with neither, or no
// device, sounds are timed from their headers. Either way a sound lasts as long as it would
// have, and the games keep their pace. The libraries are opened at run time, on the first
// open(), so the menu never waits for them nor carries them.
class SoundDevice {
 public:
  explicit SoundDevice(const QByteArray& name);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Connects to the server and makes a stream ready there, or failing that opens SDL. Does
  // nothing when open or when nothing could be opened before.
  void open();
  // Cuts off the sound and lets go of the stream or device: nothing of it runs after this,
  // here or in the server. The connection to the server stays, idle, for the next sound.
  void close();
  bool isOpen() const { return open_; }
  bool canOpen() const { return !open_ && !failed_; }

  // Starts an image that passed playableLength(), cutting off what plays; returns its length
  // in seconds, or a negative number when it cannot be played.
  double play(const QByteArray& image);
  bool playing() const;
  void stop();

  struct Pulse;
  struct Sdl;

 private:
  enum class Backend { None, Pulse, Sdl };

  bool openPulse();
  bool openSdl();
  double playPulse(const QByteArray& image);
  double playSdl(const QByteArray& image);

  QByteArray name_;
  Backend backend_ = Backend::None;
  bool open_ = false;
  bool failed_ = false;
  // The format of the last sound, which the next one most likely shares.
  WaveSamples format_;
  std::unique_ptr<Pulse> pulse_;
  std::unique_ptr<Sdl> sdl_;
  std::atomic<bool> playing_ = false;
};

}  // namespace ui
