// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_device.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cstdint>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define TROVALO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TROVALO_ADDRESS_SANITIZER 1
#endif
#endif

// A 16-bit mono wave file at 22050 Hz holding `samples` samples of silence, whose data chunk
// says it holds `claimed` bytes.
QByteArray wave(int samples, std::uint32_t claimed) {
  auto u16 = [](QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
  };
  auto u32 = [&](QByteArray& out, std::uint32_t v) {
    u16(out, std::uint16_t(v & 0xFFFF));
    u16(out, std::uint16_t(v >> 16));
  };
  QByteArray out = "RIFF";
  u32(out, std::uint32_t(36 + 2 * samples));
  out += "WAVEfmt ";
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);
  u32(out, 22050);
  u32(out, 44100);
  u16(out, 2);
  u16(out, 16);
  out += "data";
  u32(out, claimed);
  out += QByteArray(2 * samples, '\0');
  return out;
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
