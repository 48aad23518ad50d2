// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_device.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <QtEndian>
#include <algorithm>
#include <type_traits>

namespace ui {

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

  bool load();
};

bool loadSoundLibraries() {
  return SdlApi().load();
}

bool SdlApi::load() {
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

// The image as the mixer is given it: a data chunk that claims more bytes than the file holds
// (a recorder stopped short, or a crafted header) is cut to the bytes there are. The mixer
// would otherwise set aside the claimed size, up to 4 GB for a file of a few hundred bytes,
// before finding out how much is there.
QByteArray mixerImage(const QByteArray& image) {
  for (qsizetype at = 12; at + 8 <= image.size();) {
    const quint32 size = qFromLittleEndian<quint32>(image.constData() + at + 4);
    if (image.mid(at, 4) == "data") {
      const qsizetype held = image.size() - at - 8;
      if (size <= held) return image;
      QByteArray cut = image;
      qToLittleEndian<quint32>(quint32(held), cut.data() + at + 4);
      return cut;
    }
    at += 8 + qsizetype(size) + (size & 1);
  }
  return image;
}

}  // namespace

double playableLength(const QByteArray& image) {
  if (image.size() > kLargestSound) return -1;
  const double length = waveLength(image);
  return length > kLongestSound ? -1 : length;
}

SoundDevice::SoundDevice(const QByteArray& name) : sdl_(std::make_unique<SdlApi>()) {
  if (!sdl_->load()) return;
  quietAlsa();
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Volume controls list the sounds under the program's name.
  sdl_->SetHint(SDL_HINT_APP_NAME, name.constData());
  sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.constData());
  sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name.constData());
  ready_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SoundDevice::~SoundDevice() {
  close();
  if (ready_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::open() {
  if (!ready_ || open_) return;
  if (openMixer()) return;
  sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  sdl_->SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ready_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer();
}

void SoundDevice::close() {
  if (!open_) return;
  sdl_->HaltChannel(-1);
  freeChunk();
  sdl_->CloseAudio();
  open_ = false;
}

double SoundDevice::play(const QByteArray& image) {
  stop();
  if (!open_) return waveLength(image);
  const QByteArray given = mixerImage(image);
  SDL_RWops* rw = sdl_->RWFromConstMem(given.constData(), int(given.size()));
  chunk_ = rw ? sdl_->LoadWAV_RW(rw, 1) : nullptr;
  if (chunk_ == nullptr) return -1;
  if (sdl_->PlayChannelTimed(0, chunk_, 0, -1) < 0) return -1;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  sdl_->QuerySpec(&frequency, &format, &channels);
  const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond > 0 ? chunk_->alen / bytesPerSecond : 0.0;
}

bool SoundDevice::playing() const {
  return open_ && sdl_->Playing(0) != 0;
}

void SoundDevice::stop() {
  if (!open_) return;
  sdl_->HaltChannel(0);
  freeChunk();
}

bool SoundDevice::openMixer() {
  if (sdl_->OpenAudioDevice(kRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr,
                           SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    return false;
  }
  sdl_->AllocateChannels(1);
  open_ = true;
  return true;
}

void SoundDevice::freeChunk() {
  if (chunk_ != nullptr) sdl_->FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace ui
