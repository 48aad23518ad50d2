// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include "app/app_path.h"
#include "app/preferences.h"
#include "support/fake_platform.h"
#include "support/pipe_guard.h"
#include "ui/real_platform.h"

namespace {

// A mono 16-bit PCM wave of `seconds` of a quiet square wave. `byteRate` overrides the byte
// rate the header states, and `padding` puts a chunk of that many bytes before the samples.
QByteArray wave(double seconds, int rate = 22050, int byteRate = 0, int padding = 0) {
  const int frames = int(seconds * rate);
  QByteArray out;
  auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  out += "RIFF";
  u32(36 + frames * 2 + (padding > 0 ? 8 + padding : 0));
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(byteRate > 0 ? byteRate : rate * 2);
  u16(2);
  u16(16);
  if (padding > 0) {
    out += "junk";
    u32(padding);
    out += QByteArray(padding, '\0');
  }
  out += "data";
  u32(frames * 2);
  for (int i = 0; i < frames; ++i) u16(quint16((i / 50) % 2 ? 2000 : -2000));
  return out;
}

class Helpers : public ::testing::Test {
 protected:
  void SetUp() override { app::SetAppPath(dir.path()); }
  void TearDown() override {
    app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
    app::Preferences = {};
  }
  void put(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(Helpers, LoadWaveKeepsTheWholeFileAndFindsItWithoutCase) {
  testing_support::FakePlatform fake;
  // Bytes that look like spaces at either end are samples too.
  const QByteArray image = "  " + wave(0.01) + "    ";
  put("Tada.WAV", image);
  EXPECT_EQ(app::LoadWave("tada.wav"), image);
  EXPECT_EQ(app::LoadWave("missing.wav"), QByteArray());
}

TEST_F(Helpers, LoadWaveTakesNothingFromAPipeOrADevice) {
  testing_support::FakePlatform fake;
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("ding.wav")).constData(), 0600), 0);
  QByteArray image = "unread";
  EXPECT_TRUE(testing_support::endsWithoutAWriter(dir.filePath("ding.wav"),
                                                  [&] { image = app::LoadWave("ding.wav"); }));
  EXPECT_EQ(image, QByteArray());
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("tada.wav")));
  EXPECT_EQ(app::LoadWave("tada.wav"), QByteArray());
}

TEST_F(Helpers, PlayWaveLogsTheSoundOrABeepAndASecondWhenThereIsNone) {
  testing_support::FakePlatform fake;
  put("ding.wav", wave(0.3));
  const QByteArray ding = app::LoadWave("ding.wav");
  const QByteArray missing = app::LoadWave("nothing.wav");
  app::PlayWave(ding, 1);
  app::PlayWave(ding, 0);
  app::PlayWave(missing, 1);
  app::PlayWave(missing, 0);
  EXPECT_EQ(fake.log, QStringList({"sound ding.wav", "sound ding.wav wait", "beep", "wait 1",
                                   "beep", "wait 1"}));
}

TEST_F(Helpers, WithTheSoundOffNothingSoundsAndEveryPauseStays) {
  testing_support::FakePlatform fake;
  put("ding.wav", wave(0.3));
  const QByteArray ding = app::LoadWave("ding.wav");
  app::SetSound(false);
  const QByteArray missing = app::LoadWave("nothing.wav");
  app::PlayWave(ding, 1);
  app::PlayWave(ding, 0);
  app::PlayWave(missing, 1);
  app::PlayWave("not a wave file", 0);
  // What plays is cut off when the sound goes off; a sound played to its end still takes
  // its length, and a sound that cannot be played the second its beep would have.
  EXPECT_EQ(fake.log, QStringList({"stop", "wait 0.3", "wait 1", "wait 1"}));
  QFile kept(dir.filePath("preferences.ini"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "the choice is kept at once";
  EXPECT_FALSE(app::ParsePreferences(kept.readAll()).Sound);
  fake.log.clear();
  app::SetSound(true);
  app::PlayWave(ding, 0);
  EXPECT_EQ(fake.log, QStringList({"sound ding.wav wait"}));
}

class RealPlatformTest : public ::testing::Test {
 protected:
  RealPlatformTest() { ui::setPlatform(&real); }
  ~RealPlatformTest() override { ui::setPlatform(nullptr); }
  double timed(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
  }
  ui::RealPlatform real;
};

TEST_F(RealPlatformTest, WaitTakesAtLeastItsTimeAndLetsTimersRun) {
  bool fired = false;
  QTimer::singleShot(10, [&] { fired = true; });
  EXPECT_GE(timed([] { app::Wait(0.05); }), 0.05);
  EXPECT_TRUE(fired);
  EXPECT_GE(timed([] { app::Wait(0.2); }), 0.2);
}

TEST_F(RealPlatformTest, SoundsTakeTheirTimeEvenWithoutADevice) {
  // Tests run with the silent driver: a sound played to its end still lasts its length,
  // and a new sound cuts off the one that plays instead of queueing behind it. The long
  // sound is long enough that the upper bounds leave seconds to a busy machine and still
  // tell a sound that returns at once, or cuts off, from one that does not.
  const QByteArray longSound = wave(8.0);
  const QByteArray shortSound = wave(0.3);
  real.soundLoaded("long.wav", longSound);
  EXPECT_LT(timed([&] { app::PlayWave(longSound, 1); }), 4.0) << "played in the background";
  const double played = timed([&] { app::PlayWave(shortSound, 0); });
  EXPECT_GE(played, 0.3);
  EXPECT_LT(played, 4.0) << "queued behind the long sound";
}

TEST_F(RealPlatformTest, AnImageThatIsNotASoundBeepsAndPauses) {
  EXPECT_GE(timed([] { app::PlayWave("not a wave file", 1); }), 1.0);
}

TEST_F(RealPlatformTest, SoundsTooLongOrTooLargeAreNotPlayed) {
  // A header that claims 1 Hz makes 10 KB of samples last for hours; played to its end it
  // would hold the window that long.
  const struct {
    const char* what;
    QByteArray image;
    bool plays;
  } cases[] = {
      {"nine seconds", wave(9.0), true},
      {"twelve seconds", wave(12.0, 8000), false},
      {"10 KB at 1 Hz", wave(5000.0, 1), false},
      {"10 KB at 1 Hz behind a byte rate of 44100", wave(5000.0, 1, 44100), false},
      {"a short sound in a 5 MB file", wave(0.1, 22050, 0, 5 << 20), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(real.playSound(c.image, false), c.plays) << c.what;
    real.stopSound();
  }
}

// The threads of this process; the sound device's own comes and goes with it.
int threadCount() {
  return int(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST_F(RealPlatformTest, TheDeviceClosesWhenIdleNotWithinAPauseAndOpensForTheNextSound) {
  const int before = threadCount();
  const QByteArray beep = wave(0.1);
  real.soundLoaded("beep.wav", beep);
  ASSERT_TRUE(real.playSound(beep, true));
  EXPECT_GT(threadCount(), before) << "no device opened";
  // A game's pause between two sounds is no idle spell.
  app::Wait(2.0);
  EXPECT_GT(threadCount(), before) << "closed within a pause";
  // Once idle, nothing of the sound keeps running while the window waits.
  EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount() == before; }, 10000))
      << "still open after 10 s without a sound";
  EXPECT_GE(timed([&] { app::PlayWave(beep, 0); }), 0.1);
  EXPECT_GT(threadCount(), before) << "not opened again for the next sound";
}

TEST_F(RealPlatformTest, WithTheSoundOffNoDeviceOpensAndASoundStillTakesItsTime) {
  QTemporaryDir dir;
  app::SetAppPath(dir.path());
  QFile f(dir.filePath("ding.wav"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wave(0.3));
  f.close();
  const int before = threadCount();
  app::Preferences.Sound = false;
  const QByteArray ding = app::LoadWave("ding.wav");
  QTest::qWait(100);  // time enough for a device asked for at loading to start opening
  EXPECT_GE(timed([&] { app::PlayWave(ding, 0); }), 0.3);
  EXPECT_EQ(threadCount(), before) << "a sound device was opened";
  app::Preferences = {};
  app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
}

TEST_F(RealPlatformTest, TurningTheSoundOffLetsTheDeviceGoAtOnce) {
  const int before = threadCount();
  const QByteArray beep = wave(0.1);
  real.soundLoaded("beep.wav", beep);
  ASSERT_TRUE(real.playSound(beep, true));
  ASSERT_GT(threadCount(), before) << "no device opened";
  QTemporaryDir dir;  // the choice is written beside the settings
  app::SetAppPath(dir.path());
  app::SetSound(false);
  EXPECT_EQ(threadCount(), before) << "the device stayed open with the sound off";
  app::SetSound(true);
  app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
}

}  // namespace
