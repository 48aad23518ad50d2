// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files: a file beside the program is read whole, as a game loads its sounds, and
// played the way the program plays it: through the length and size check, the search for the
// samples that the sound server is handed, and SDL's decoder on SDL's silent device, which is
// what plays when no sound server answers. The libraries are opened at run time, as in the
// program.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/app_path.h"
#include "app/helpers.h"
#include "ui/platform.h"
#include "ui/sound_device.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "sound fuzzer: %s\n", what);
  __builtin_trap();
}

// Plays as the real platform does, without its windows and timers.
class SoundOnly : public ui::Platform {
 public:
  void soundLoaded(const QString&, const QByteArray&) override { ++loaded; }
  bool playSound(const QByteArray& image, bool) override {
    if (ui::playableLength(image) < 0) return false;
    // What the sound server would be handed lies within the image, in whole frames.
    const ui::WaveSamples samples = ui::waveSamples(image);
    require(samples.offset >= 0 && samples.size >= 0 &&
                samples.offset + samples.size <= image.size() &&
                samples.size % samples.bytesPerFrame() == 0,
            "the samples handed to the sound server lie outside the image");
    return device_.play(image) >= 0;
  }
  void stopSound() override { device_.stop(); }
  void beep() override {}
  void wait(double) override {}
  double clock() override { return 0; }
  void setHelpFile(const QString&) override {}
  void showHelp(QWidget*, int) override {}
  void messageBox(QWidget*, const QString&, const QString&) override {}

  void open() {
    device_.open();
    require(device_.isOpen(), "the silent sound device does not open");
  }
  int loaded = 0;

 private:
  ui::SoundDevice device_{"Trovalo fuzz"};
};

SoundOnly* platform = nullptr;
QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No sound server: SDL's silent device plays.
  setenv("PULSE_SERVER", "unix:/nonexistent/trovalo-fuzz", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  folder = new QTemporaryDir;
  app::SetAppPath(folder->path());
  platform = new SoundOnly;
  platform->open();
  ui::setPlatform(platform);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QFile file(QDir(folder->path()).filePath(QStringLiteral("fuzz.wav")));
  require(
      file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
      "cannot write the sound file");
  file.close();

  // Games name their sounds in capitals; the file is found whatever its case.
  const int before = platform->loaded;
  const QByteArray image = app::LoadWave(QStringLiteral("FUZZ.WAV"));
  require(image == bytes, "the sound image is not the file's bytes");
  require(platform->loaded - before == (image.isEmpty() ? 0 : 1),
          "the platform is not told of the loaded sound");

  ui::platform().playSound(image, false);
  ui::platform().stopSound();
  return 0;
}
