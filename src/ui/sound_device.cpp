// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_device.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <dlfcn.h>
#include <pulse/pulseaudio.h>

#include <QtEndian>
#include <algorithm>
#include <type_traits>
#include <utility>

namespace ui {

namespace {

// Longer or larger sound files are taken as unreadable: a game plays short effects, and a
// crafted header (a rate of 1 Hz, say) would otherwise hold a window for an hour in a sound
// played to its end.
constexpr double kLongestSound = 10.0;
constexpr qsizetype kLargestSound = 4 << 20;

// How far ahead of the loudspeaker the sound server mixes while a sound of ours plays: the
// delay from a click to its sound. The whole sound is in the server's hands from the start,
// so a short delay costs no dropouts, however busy the machine.
constexpr double kServerLatency = 0.010;

// SDL's device is fed by a thread of SDL's from a queue holding the whole sound; its buffer
// is long enough for that thread to be late on a busy machine.
constexpr int kSdlBufferFrames = 512;

// Looks up every function in `lib`; false when the library or any function is missing.
template <typename... Fn>
bool resolve(void* lib, std::pair<Fn*, const char*>... fns) {
  if (lib == nullptr) return false;
  auto one = [lib](auto* fn, const char* name) {
    *fn = reinterpret_cast<std::remove_pointer_t<decltype(fn)>>(dlsym(lib, name));
    return *fn != nullptr;
  };
  return (one(fns.first, fns.second) && ...);
}

template <typename Fn>
std::pair<Fn*, const char*> fn(Fn& f, const char* name) {
  return {&f, name};
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a line for every device SDL probes before it gives up;
// the program has nothing to tell the user about that.
void quietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(&ignoreAlsaError);
}

// The image with a data chunk that claims more bytes than the file holds (a recorder stopped
// short, or a crafted header) cut to the bytes there are: a decoder would otherwise set aside
// the claimed size, up to 4 GB for a file of a few hundred bytes, before finding out.
QByteArray truthfulImage(const QByteArray& image) {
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

int WaveSamples::bytesPerFrame() const {
  switch (encoding) {
    case Encoding::U8:
    case Encoding::ALaw:
    case Encoding::MuLaw:
      return channels;
    case Encoding::S16:
      return 2 * channels;
    case Encoding::S24:
      return 3 * channels;
    case Encoding::S32:
    case Encoding::Float32:
      return 4 * channels;
    case Encoding::None:
      break;
  }
  return 0;
}

WaveSamples waveSamples(const QByteArray& image) {
  auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(image.constData() + at); };
  auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(image.constData() + at); };
  if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") return {};
  WaveSamples format;
  for (qsizetype at = 12; at + 8 <= image.size();) {
    const QByteArray id = image.mid(at, 4);
    const quint32 size = u32(at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= image.size()) {
      using E = WaveSamples::Encoding;
      quint16 tag = u16(body);
      // The extensible form names its encoding in the first two bytes of a GUID.
      if (tag == 0xFFFE && size >= 40 && body + 40 <= image.size()) tag = u16(body + 24);
      const int bits = u16(body + 14);
      format = {};
      if (tag == 1 && bits == 8) format.encoding = E::U8;
      if (tag == 1 && bits == 16) format.encoding = E::S16;
      if (tag == 1 && bits == 24) format.encoding = E::S24;
      if (tag == 1 && bits == 32) format.encoding = E::S32;
      if (tag == 3 && bits == 32) format.encoding = E::Float32;
      if (tag == 6 && bits == 8) format.encoding = E::ALaw;
      if (tag == 7 && bits == 8) format.encoding = E::MuLaw;
      format.channels = u16(body + 2);
      format.rate = int(std::min<quint32>(u32(body + 4), PA_RATE_MAX + 1));
      const bool sane = format.channels >= 1 && format.channels <= 8 && format.rate >= 1000 &&
                        format.rate <= int(PA_RATE_MAX) && u16(body + 12) == format.bytesPerFrame();
      if (!sane) format.encoding = E::None;
    }
    if (id == "data") {
      if (format.encoding == WaveSamples::Encoding::None) return {};
      const qsizetype held = std::min<qsizetype>(size, image.size() - body);
      format.offset = body;
      format.size = held - held % format.bytesPerFrame();
      return format;
    }
    at = body + qsizetype(size) + (size & 1);
  }
  return {};
}

double playableLength(const QByteArray& image) {
  if (image.size() > kLargestSound) return -1;
  const WaveSamples samples = waveSamples(image);
  if (samples.encoding == WaveSamples::Encoding::None) return -1;
  const double length = samples.seconds();
  return length > kLongestSound ? -1 : length;
}

// The sound server's client library, opened once and kept.
struct PulseApi {
  decltype(&pa_threaded_mainloop_new) MainloopNew;
  decltype(&pa_threaded_mainloop_free) MainloopFree;
  decltype(&pa_threaded_mainloop_start) MainloopStart;
  decltype(&pa_threaded_mainloop_stop) MainloopStop;
  decltype(&pa_threaded_mainloop_lock) Lock;
  decltype(&pa_threaded_mainloop_unlock) Unlock;
  decltype(&pa_threaded_mainloop_wait) Wait;
  decltype(&pa_threaded_mainloop_signal) Signal;
  decltype(&pa_threaded_mainloop_get_api) GetApi;
  decltype(&pa_context_new) ContextNew;
  decltype(&pa_context_set_state_callback) ContextSetStateCallback;
  decltype(&pa_context_connect) ContextConnect;
  decltype(&pa_context_get_state) ContextGetState;
  decltype(&pa_context_disconnect) ContextDisconnect;
  decltype(&pa_context_unref) ContextUnref;
  decltype(&pa_stream_new) StreamNew;
  decltype(&pa_stream_set_state_callback) StreamSetStateCallback;
  decltype(&pa_stream_connect_playback) StreamConnectPlayback;
  decltype(&pa_stream_get_state) StreamGetState;
  decltype(&pa_stream_write) StreamWrite;
  decltype(&pa_stream_drain) StreamDrain;
  decltype(&pa_stream_cork) StreamCork;
  decltype(&pa_stream_flush) StreamFlush;
  decltype(&pa_operation_cancel) OperationCancel;
  decltype(&pa_stream_disconnect) StreamDisconnect;
  decltype(&pa_stream_unref) StreamUnref;
  decltype(&pa_operation_unref) OperationUnref;

  static const PulseApi* get() {
    static const PulseApi* api = [] {
      static PulseApi a;
      void* lib = dlopen(TROVALO_PULSE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
      const bool ok = resolve(
          lib, fn(a.MainloopNew, "pa_threaded_mainloop_new"),
          fn(a.MainloopFree, "pa_threaded_mainloop_free"),
          fn(a.MainloopStart, "pa_threaded_mainloop_start"),
          fn(a.MainloopStop, "pa_threaded_mainloop_stop"), fn(a.Lock, "pa_threaded_mainloop_lock"),
          fn(a.Unlock, "pa_threaded_mainloop_unlock"), fn(a.Wait, "pa_threaded_mainloop_wait"),
          fn(a.Signal, "pa_threaded_mainloop_signal"), fn(a.GetApi, "pa_threaded_mainloop_get_api"),
          fn(a.ContextNew, "pa_context_new"),
          fn(a.ContextSetStateCallback, "pa_context_set_state_callback"),
          fn(a.ContextConnect, "pa_context_connect"), fn(a.ContextGetState, "pa_context_get_state"),
          fn(a.ContextDisconnect, "pa_context_disconnect"), fn(a.ContextUnref, "pa_context_unref"),
          fn(a.StreamNew, "pa_stream_new"),
          fn(a.StreamSetStateCallback, "pa_stream_set_state_callback"),
          fn(a.StreamConnectPlayback, "pa_stream_connect_playback"),
          fn(a.StreamGetState, "pa_stream_get_state"), fn(a.StreamWrite, "pa_stream_write"),
          fn(a.StreamDrain, "pa_stream_drain"), fn(a.StreamCork, "pa_stream_cork"),
          fn(a.StreamFlush, "pa_stream_flush"), fn(a.OperationCancel, "pa_operation_cancel"),
          fn(a.StreamDisconnect, "pa_stream_disconnect"), fn(a.StreamUnref, "pa_stream_unref"),
          fn(a.OperationUnref, "pa_operation_unref"));
      return ok ? &a : nullptr;
    }();
    return api;
  }
};

// A connection to the sound server and the stream the sounds play on. The thread of ours
// that serves the connection sleeps until the server has something to say. Each sound is
// written whole at once, so the server never waits for us; once it has played a sound out,
// the stream is corked and the server has nothing more to do for it. The stream itself goes
// when the device closes; the connection stays, costing neither side anything, so the next
// sound needs only a new stream.
struct SoundDevice::Pulse {
  const PulseApi& pa;
  std::atomic<bool>& playing;
  QByteArray name;
  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  pa_stream* stream = nullptr;
  pa_sample_spec spec{};
  pa_operation* draining = nullptr;
  QByteArray image;  // a sound waiting for its stream to be ready
  WaveSamples samples;

  Pulse(const PulseApi& api, std::atomic<bool>& flag, const QByteArray& programName)
      : pa(api), playing(flag), name(programName) {}

  bool connect() {
    loop = pa.MainloopNew();
    if (loop == nullptr) return false;
    context = pa.ContextNew(pa.GetApi(loop), name.constData());
    if (context == nullptr) return false;
    pa.ContextSetStateCallback(context, &Pulse::changed, this);
    // Never starts a server of its own: without one, SDL plays or the sounds are silent.
    if (pa.ContextConnect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    if (pa.MainloopStart(loop) < 0) return false;
    pa.Lock(loop);
    pa_context_state_t state;
    while ((state = pa.ContextGetState(context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state)) {
      pa.Wait(loop);
    }
    pa.Unlock(loop);
    return state == PA_CONTEXT_READY;
  }

  ~Pulse() {
    if (loop != nullptr) pa.MainloopStop(loop);
    dropStream();
    if (context != nullptr) {
      pa.ContextDisconnect(context);
      pa.ContextUnref(context);
    }
    if (loop != nullptr) pa.MainloopFree(loop);
  }

  bool connected() {
    pa.Lock(loop);
    const bool ok = pa.ContextGetState(context) == PA_CONTEXT_READY;
    pa.Unlock(loop);
    return ok;
  }

  static pa_sample_spec specOf(const WaveSamples& what) {
    static constexpr pa_sample_format_t kFormats[] = {
        PA_SAMPLE_INVALID, PA_SAMPLE_U8,        PA_SAMPLE_S16LE, PA_SAMPLE_S24LE,
        PA_SAMPLE_S32LE,   PA_SAMPLE_FLOAT32LE, PA_SAMPLE_ALAW,  PA_SAMPLE_ULAW};
    return {kFormats[int(what.encoding)], quint32(what.rate), quint8(what.channels)};
  }

  // A corked stream for sounds like `what`, ready before the sound is asked for: the sound
  // then goes to the server at once, with no round trip first.
  void prepare(const WaveSamples& what) {
    pa.Lock(loop);
    if (stream == nullptr) newStream(what, true);
    pa_stream_state_t state = PA_STREAM_UNCONNECTED;
    while (stream != nullptr && (state = pa.StreamGetState(stream)) != PA_STREAM_READY &&
           PA_STREAM_IS_GOOD(state)) {
      pa.Wait(loop);
    }
    pa.Unlock(loop);
  }

  bool play(const QByteArray& sound, const WaveSamples& what) {
    const pa_sample_spec wanted = specOf(what);
    pa.Lock(loop);
    stopWithinLock();
    const bool same = stream != nullptr && spec.format == wanted.format &&
                      spec.rate == wanted.rate && spec.channels == wanted.channels;
    bool ok = true;
    if (same && pa.StreamGetState(stream) == PA_STREAM_READY) {
      ok = start(stream, sound.constData() + what.offset, what.size);
    } else {
      // Written as soon as the new stream is ready.
      if (!same) {
        dropStream();
        ok = newStream(what, false);
      }
      image = sound;
      samples = what;
    }
    playing = ok;
    pa.Unlock(loop);
    return ok;
  }

  void stop() {
    pa.Lock(loop);
    stopWithinLock();
    pa.Unlock(loop);
  }

  // Lets go of the stream, and with it of everything the server does for the program.
  void release() {
    pa.Lock(loop);
    dropStream();
    pa.Unlock(loop);
  }

  void dropStream() {
    stopWithinLock();
    if (stream == nullptr) return;
    pa.StreamSetStateCallback(stream, nullptr, nullptr);
    pa.StreamDisconnect(stream);
    pa.StreamUnref(stream);
    stream = nullptr;
  }

 private:
  // The rest, with the loop locked.

  bool newStream(const WaveSamples& what, bool corked) {
    spec = specOf(what);
    const quint32 frame = quint32(what.bytesPerFrame());
    const quint32 latency = std::max<quint32>(1, quint32(kServerLatency * what.rate)) * frame;
    // The server takes a whole sound at once (up to its own limit, well above the largest sound
    // played) and starts it on its first frame.
    const pa_buffer_attr attr{quint32(-1), latency, frame, quint32(-1), quint32(-1)};
    stream = pa.StreamNew(context, name.constData(), &spec, nullptr);
    if (stream == nullptr) return false;
    pa.StreamSetStateCallback(stream, &Pulse::streamChanged, this);
    const auto flags =
        pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | (corked ? PA_STREAM_START_CORKED : 0));
    if (pa.StreamConnectPlayback(stream, nullptr, &attr, flags, nullptr, nullptr) == 0) return true;
    dropStream();
    return false;
  }

  // Hands the server the whole sound and lets it play; the stream is corked again once the
  // server has played it out.
  bool start(pa_stream* s, const char* data, qsizetype size) {
    if (size <= 0) return false;
    if (pa.StreamWrite(s, data, size_t(size), nullptr, 0, PA_SEEK_RELATIVE) != 0) return false;
    done(pa.StreamCork(s, 0, nullptr, nullptr));
    draining = pa.StreamDrain(s, &Pulse::drained, this);
    return draining != nullptr;
  }

  void stopWithinLock() {
    image.clear();
    playing = false;
    if (draining != nullptr) {
      // Its callback will not come: the stream is free for the next sound.
      pa.OperationCancel(draining);
      done(draining);
      draining = nullptr;
    }
    if (stream != nullptr && pa.StreamGetState(stream) == PA_STREAM_READY) {
      done(pa.StreamFlush(stream, nullptr, nullptr));
      done(pa.StreamCork(stream, 1, nullptr, nullptr));
    }
  }

  void done(pa_operation* operation) {
    if (operation != nullptr) pa.OperationUnref(operation);
  }

  static void changed(pa_context*, void* self) {
    auto* p = static_cast<Pulse*>(self);
    p->pa.Signal(p->loop, 0);
  }

  static void streamChanged(pa_stream* s, void* self) {
    auto* p = static_cast<Pulse*>(self);
    p->pa.Signal(p->loop, 0);
    if (s != p->stream) return;
    const pa_stream_state_t state = p->pa.StreamGetState(s);
    if (state == PA_STREAM_READY && !p->image.isEmpty()) {
      const QByteArray sound = std::exchange(p->image, {});
      if (!p->start(s, sound.constData() + p->samples.offset, p->samples.size)) p->dropStream();
    } else if (!PA_STREAM_IS_GOOD(state)) {
      p->dropStream();
    }
  }

  // The server has played the whole sound.
  static void drained(pa_stream* s, int, void* self) {
    auto* p = static_cast<Pulse*>(self);
    p->done(p->draining);
    p->draining = nullptr;
    p->playing = false;
    p->done(p->pa.StreamCork(s, 1, nullptr, nullptr));
  }
};

// SDL's audio, opened once and kept; its own mixer is not needed for one sound at a time.
struct SdlApi {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_RWFromConstMem) RWFromConstMem;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&SDL_FreeWAV) FreeWAV;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_QueueAudio) QueueAudio;
  decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
  decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;

  static const SdlApi* get() {
    static const SdlApi* api = [] {
      static SdlApi a;
      void* lib = dlopen(TROVALO_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
      const bool ok = resolve(
          lib, fn(a.SetHint, "SDL_SetHint"), fn(a.InitSubSystem, "SDL_InitSubSystem"),
          fn(a.QuitSubSystem, "SDL_QuitSubSystem"), fn(a.RWFromConstMem, "SDL_RWFromConstMem"),
          fn(a.LoadWAV_RW, "SDL_LoadWAV_RW"), fn(a.FreeWAV, "SDL_FreeWAV"),
          fn(a.OpenAudioDevice, "SDL_OpenAudioDevice"),
          fn(a.CloseAudioDevice, "SDL_CloseAudioDevice"),
          fn(a.PauseAudioDevice, "SDL_PauseAudioDevice"), fn(a.QueueAudio, "SDL_QueueAudio"),
          fn(a.ClearQueuedAudio, "SDL_ClearQueuedAudio"),
          fn(a.GetQueuedAudioSize, "SDL_GetQueuedAudioSize"));
      return ok ? &a : nullptr;
    }();
    return api;
  }
};

// SDL's audio subsystem and the device, opened for the format of the sound that plays.
struct SoundDevice::Sdl {
  const SdlApi& sdl;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec spec{};

  explicit Sdl(const SdlApi& api) : sdl(api) {}
  ~Sdl() {
    if (device != 0) sdl.CloseAudioDevice(device);
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool openFor(const SDL_AudioSpec& wanted) {
    if (device != 0 && wanted.freq == spec.freq && wanted.format == spec.format &&
        wanted.channels == spec.channels) {
      return true;
    }
    if (device != 0) sdl.CloseAudioDevice(device);
    spec = wanted;
    spec.samples = kSdlBufferFrames;
    spec.callback = nullptr;
    // SDL converts to whatever the device takes.
    device = sdl.OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    return device != 0;
  }
};

SoundDevice::SoundDevice(const QByteArray& name) : name_(name) {
  // The program's own sounds, until one says otherwise.
  format_.encoding = WaveSamples::Encoding::S16;
  format_.rate = 22050;
  format_.channels = 1;
}

SoundDevice::~SoundDevice() {
  close();
  pulse_.reset();
}

void SoundDevice::open() {
  if (!canOpen()) return;
  if (backend_ == Backend::None && !openPulse() && !openSdl()) {
    failed_ = true;
    return;
  }
  if (backend_ == Backend::Pulse) pulse_->prepare(format_);
  open_ = true;
}

bool SoundDevice::openPulse() {
  const PulseApi* api = PulseApi::get();
  if (api == nullptr) return false;
  pulse_ = std::make_unique<Pulse>(*api, playing_, name_);
  if (!pulse_->connect()) {
    pulse_.reset();
    return false;
  }
  backend_ = Backend::Pulse;
  return true;
}

bool SoundDevice::openSdl() {
  const SdlApi* api = SdlApi::get();
  if (api == nullptr) return false;
  quietAlsa();
  api->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Volume controls list the sounds under the program's name.
  api->SetHint(SDL_HINT_APP_NAME, name_.constData());
  api->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name_.constData());
  api->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name_.constData());
  if (api->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  sdl_ = std::make_unique<Sdl>(*api);
  backend_ = Backend::Sdl;
  return true;
}

void SoundDevice::close() {
  stop();
  if (pulse_) pulse_->release();
  // SDL's device streams silence while it is open, and its subsystem keeps threads of its own.
  if (sdl_) {
    sdl_.reset();
    backend_ = Backend::None;
  }
  open_ = false;
}

double SoundDevice::play(const QByteArray& image) {
  stop();
  // A server that went away since the last sound: the next one looks for it again.
  if (backend_ == Backend::Pulse && !pulse_->connected()) {
    pulse_.reset();
    backend_ = Backend::None;
    open_ = false;
  }
  open();
  switch (backend_) {
    case Backend::Pulse:
      return playPulse(image);
    case Backend::Sdl:
      return playSdl(image);
    case Backend::None:
      break;
  }
  return playableLength(image);
}

double SoundDevice::playPulse(const QByteArray& image) {
  const double length = playableLength(image);
  if (length < 0) return -1;
  const WaveSamples samples = waveSamples(image);
  format_ = samples;
  if (samples.size > 0 && !pulse_->play(image, samples)) return -1;
  return length;
}

double SoundDevice::playSdl(const QByteArray& image) {
  const SdlApi& sdl = sdl_->sdl;
  const QByteArray given = truthfulImage(image);
  SDL_RWops* rw = sdl.RWFromConstMem(given.constData(), int(given.size()));
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (rw == nullptr || sdl.LoadWAV_RW(rw, 1, &spec, &data, &size) == nullptr) return -1;
  const double bytesPerSecond =
      double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  const double length = bytesPerSecond > 0 ? size / bytesPerSecond : 0.0;
  if (sdl_->openFor(spec)) {
    sdl.QueueAudio(sdl_->device, data, size);
    sdl.PauseAudioDevice(sdl_->device, 0);
  }
  sdl.FreeWAV(data);
  return length;
}

bool SoundDevice::playing() const {
  if (backend_ == Backend::Sdl) {
    return sdl_->device != 0 && sdl_->sdl.GetQueuedAudioSize(sdl_->device) > 0;
  }
  return playing_;
}

void SoundDevice::stop() {
  if (pulse_) pulse_->stop();
  if (sdl_ && sdl_->device != 0) {
    sdl_->sdl.ClearQueuedAudio(sdl_->device);
    sdl_->sdl.PauseAudioDevice(sdl_->device, 1);
  }
}

}  // namespace ui
