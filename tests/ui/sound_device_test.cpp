// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_device.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cstdint>
#include <functional>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define TROVALO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TROVALO_ADDRESS_SANITIZER 1
#endif
#endif

// A wave file whose samples are `data`, with a format chunk of the given tag, channels, rate
// and bits a sample; `extensible` names the tag in the extensible form's GUID instead.
QByteArray waveOf(const QByteArray& data, std::uint16_t tag = 1, std::uint16_t channels = 1,
                  std::uint32_t rate = 22050, std::uint16_t bits = 16, bool extensible = false,
                  std::uint32_t claimed = 0xFFFFFFFFu, bool dataFirst = false) {
  auto u16 = [](QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
  };
  auto u32 = [&](QByteArray& out, std::uint32_t v) {
    u16(out, std::uint16_t(v & 0xFFFF));
    u16(out, std::uint16_t(v >> 16));
  };
  const std::uint16_t align = std::uint16_t(channels * bits / 8);
  QByteArray fmt = "fmt ";
  u32(fmt, extensible ? 40 : 16);
  u16(fmt, extensible ? 0xFFFE : tag);
  u16(fmt, channels);
  u32(fmt, rate);
  u32(fmt, rate * align);
  u16(fmt, align);
  u16(fmt, bits);
  if (extensible) {
    u16(fmt, 22);
    u16(fmt, bits);
    u32(fmt, 0);
    u16(fmt, tag);
    fmt += QByteArray(14, '\x01');
  }
  QByteArray samples = "data";
  u32(samples, claimed == 0xFFFFFFFFu ? std::uint32_t(data.size()) : claimed);
  samples += data;
  QByteArray out = "RIFF";
  u32(out, std::uint32_t(4 + fmt.size() + samples.size()));
  out += "WAVE";
  out += dataFirst ? samples + fmt : fmt + samples;
  return out;
}

// A 16-bit mono wave file at 22050 Hz holding `samples` samples of silence, whose data chunk
// says it holds `claimed` bytes.
QByteArray wave(int samples, std::uint32_t claimed) {
  return waveOf(QByteArray(2 * samples, '\0'), 1, 1, 22050, 16, false, claimed);
}

TEST(SoundDevice, TheSamplesAreFoundInEveryEncodingTheServerPlaysAsItIs) {
  using E = ui::WaveSamples::Encoding;
  const QByteArray bytes(4800, '\x10');
  struct Case {
    const char* what;
    QByteArray image;
    E encoding;
    int frameBytes;
  } cases[] = {
      {"8-bit", waveOf(bytes, 1, 1, 22050, 8), E::U8, 1},
      {"16-bit stereo", waveOf(bytes, 1, 2, 44100, 16), E::S16, 4},
      {"24-bit", waveOf(bytes, 1, 1, 48000, 24), E::S24, 3},
      {"32-bit", waveOf(bytes, 1, 1, 48000, 32), E::S32, 4},
      {"float", waveOf(bytes, 3, 1, 48000, 32), E::Float32, 4},
      {"A-law", waveOf(bytes, 6, 1, 8000, 8), E::ALaw, 1},
      {"mu-law", waveOf(bytes, 7, 1, 8000, 8), E::MuLaw, 1},
      {"16-bit, extensible form", waveOf(bytes, 1, 2, 44100, 16, true), E::S16, 4},
      {"ADPCM", waveOf(bytes, 2, 1, 22050, 4), E::None, 0},
      {"12-bit", waveOf(bytes, 1, 1, 22050, 12), E::None, 0},
      {"no channels", waveOf(bytes, 1, 0, 22050, 16), E::None, 0},
      {"a rate of 1 Hz", waveOf(bytes, 1, 1, 1, 16), E::None, 0},
      {"a rate of 4 GHz", waveOf(bytes, 1, 1, 0xFFFFFFFFu, 16), E::None, 0},
      {"the samples before their format", waveOf(bytes, 1, 1, 22050, 16, false, 0xFFFFFFFFu, true),
       E::None, 0},
      {"no wave file", "RIFF\0\0\0\0WAVX" + bytes, E::None, 0},
  };
  for (const Case& c : cases) {
    const ui::WaveSamples found = ui::waveSamples(c.image);
    EXPECT_EQ(found.encoding, c.encoding) << c.what;
    if (c.encoding == E::None) continue;
    EXPECT_EQ(found.bytesPerFrame(), c.frameBytes) << c.what;
    EXPECT_EQ(c.image.mid(found.offset, found.size), bytes.left(found.size)) << c.what;
    EXPECT_EQ(found.size, bytes.size() - bytes.size() % c.frameBytes) << c.what;
  }
}

TEST(SoundDevice, TheSamplesAreWholeFramesWithinTheFile) {
  // A data chunk that claims more than there is, ending in half a frame.
  const QByteArray image = waveOf(QByteArray(1001, '\x10'), 1, 1, 22050, 16, false, 1u << 30);
  const ui::WaveSamples found = ui::waveSamples(image);
  EXPECT_EQ(found.size, 1000);
  EXPECT_EQ(found.offset + 1001, image.size());
  EXPECT_DOUBLE_EQ(ui::playableLength(image), 500.0 / 22050);
}

// The amount of address space the process holds now, in bytes.
rlim_t addressSpaceInUse() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}

// Plays `image` on the silent device in a child process that may take no more than 1 GB of
// address space beyond what it started with; returns whether it played.
bool playsWithinLittleMemory(const QByteArray& image) {
  const pid_t child = fork();
  if (child == 0) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    ui::SoundDevice device("test");
    device.open();
    if (!device.isOpen()) _exit(2);
    const rlim_t limit = addressSpaceInUse() + (rlim_t(1) << 30);
    const rlimit cap{limit, limit};
    if (setrlimit(RLIMIT_AS, &cap) != 0) _exit(3);
    const double played = device.play(image);
    _exit(played >= 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 2) << "the silent sound device did not open";
  EXPECT_NE(WEXITSTATUS(status), 3) << "the memory limit could not be set";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A sound server of the test's own, playing into a null sink, which the sound device is
// pointed at; `ok()` is false when the machine has no server program to start.
class PrivateSoundServer {
 public:
  PrivateSoundServer() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() ||
        !dir_.isValid()) {
      return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    server_.setProcessEnvironment(env);
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(program,
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--load=module-null-sink"),
                   QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 "
                                  "socket=") +
                       socket()});
    ok_ = waitFor([&] { return QFile::exists(socket()); });
    if (ok_) qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket()));
  }
  ~PrivateSoundServer() {
    qunsetenv("PULSE_SERVER");
    server_.kill();
    server_.waitForFinished();
  }
  bool ok() const { return ok_; }
  // The streams the server plays for its clients.
  int streams() {
    QProcess list;
    list.start(QStringLiteral("pactl"),
               {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    list.waitForFinished();
    return int(list.readAllStandardOutput().count('\n'));
  }
  // Polls `done` for up to 10 s.
  static bool waitFor(const std::function<bool()>& done) {
    for (QDeadlineTimer limit(10000); !limit.hasExpired(); QThread::msleep(20)) {
      if (done()) return true;
    }
    return done();
  }

 private:
  QString socket() const { return dir_.filePath(QStringLiteral("native")); }
  QTemporaryDir dir_;
  QProcess server_;
  bool ok_ = false;
};

TEST(SoundDevice, OnASoundServerASoundPlaysToItsEndOrIsCutOffAndNothingStaysWhenClosed) {
  PrivateSoundServer server;
  if (!server.ok()) GTEST_SKIP() << "no sound server to start";
  const QByteArray sound = wave(22050 / 4, 22050 / 2);
  ui::SoundDevice device("test");
  device.open();
  ASSERT_TRUE(device.isOpen());
  EXPECT_NEAR(device.play(sound), 0.25, 0.001);
  EXPECT_TRUE(device.playing());
  EXPECT_EQ(server.streams(), 1);
  EXPECT_TRUE(PrivateSoundServer::waitFor([&] { return !device.playing(); }))
      << "still playing after 10 s";
  // The next one, cut off by a stop.
  EXPECT_NEAR(device.play(sound), 0.25, 0.001);
  EXPECT_TRUE(device.playing());
  device.stop();
  EXPECT_FALSE(device.playing());
  device.close();
  EXPECT_TRUE(PrivateSoundServer::waitFor([&] { return server.streams() == 0; }))
      << "the server still plays a stream of the closed device";
}

TEST(SoundDevice, ADataChunkClaimingMoreThanTheFileHoldsPlaysWhatIsThere) {
#ifdef TROVALO_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
  // A recorder stopped short, or a crafted header: the mixer would first set aside the size
  // claimed, here 2 GB, for 600 bytes of sound.
  struct Case {
    std::uint32_t claimed;
    const char* what;
  };
  for (const Case& c : {Case{600, "a truthful header"}, Case{0x7FFFFF00u, "2 GB claimed"},
                        Case{0xFFFFFFFFu, "4 GB claimed"}}) {
    const QByteArray image = wave(300, c.claimed);
    ASSERT_GE(ui::playableLength(image), 0) << c.what;
    EXPECT_TRUE(playsWithinLittleMemory(image)) << c.what;
  }
}

}  // namespace
