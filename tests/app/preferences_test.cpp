// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "app/app_path.h"
#include "support/pipe_guard.h"
#include "support/qt_printers.h"

namespace {

using app::PreferencesRecord;

// Differs from the default record in every field: the defaults format as Sound true and Shapes
// false with no Language key.
const PreferencesRecord kChanged{.Sound = false, .Shapes = true, .Language = "pt_BR"};

// All twelve combinations of the three fields must survive a format and parse.
TEST(PreferencesFile, RoundTripsAndIsWhatQtsIniSettingsReadAndWrite) {
  EXPECT_EQ(app::FormatPreferences({}), QByteArray("[General]\nSound=true\nShapes=false\n"));
  for (const bool sound : {false, true}) {
    for (const bool shapes : {false, true}) {
      for (const char* language : {"", "de", "pt_BR"}) {
        const PreferencesRecord p{.Sound = sound, .Shapes = shapes, .Language = language};
        EXPECT_EQ(app::ParsePreferences(app::FormatPreferences(p)), p);
      }
    }
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("preferences.ini");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(app::FormatPreferences(kChanged));
  file.close();
  {
    // The scope ends before the file is read again, so QSettings writes its changes on
    // destruction.
    QSettings qt(path, QSettings::IniFormat);
    EXPECT_EQ(qt.status(), QSettings::NoError);
    EXPECT_FALSE(qt.value("Sound").toBool());
    EXPECT_TRUE(qt.value("Shapes").toBool());
    EXPECT_EQ(qt.value("Language").toString(), "pt_BR");
    // Written back by Qt, with a key this program does not know yet and a language it does not
    // speak.
    qt.setValue("Shapes", false);
    // On reading back, "English" is not a language code the program takes and "Colours" is an
    // unknown key, so only Sound false stays non-default.
    qt.setValue("Language", "English");
    qt.setValue("Colours", "bright");
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(app::ParsePreferences(file.readAll()), PreferencesRecord({.Sound = false}));
}

// Keys and group name are matched without case, with blanks and CR LF allowed and values unquoted.
// Keys after another group header are dropped. A language must match a known code exactly, and the
// last valid one wins.
TEST(PreferencesFile, WhatCannotBeReadKeepsItsDefault) {
  const struct {
    const char* what;
    QByteArray text;
    PreferencesRecord expected;
  } cases[] = {
      {"empty", "", {}},
      {"garbage", QByteArray::fromHex("00fffe5b5b5b3d0a3d3d0a01") + "Sound\n", {}},
      {"values neither true nor false", "[General]\nSound=maybe\nShapes=1\n", {}},
      {"another group", "[Colours]\nSound=false\nShapes=true\n", {}},
      {"one group then another",
       "[General]\nSound=false\n[Other]\nShapes=true\n",
       {.Sound = false}},
      {"no group, spaces, CR LF, any case",
       " sound = FALSE \r\nSHAPES=True\r\n language = pt_BR\r\n", kChanged},
      {"quoted values", "[general]\nShapes=\"true\"\n", {.Shapes = true}},
      {"a language the program does not speak, or in another case",
       "Language=xx\nLanguage=DE\n",
       {}},
      {"the last language written", "Language=fr\nLanguage=de\n", {.Language = "de"}},
  };
  for (const auto& c : cases) EXPECT_EQ(app::ParsePreferences(c.text), c.expected) << c.what;
}

// The fixture points the app path at a temporary folder, where preferences.ini is saved and looked
// for.
class PreferencesOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    app::SetAppPath(dir.path());
  }
  void TearDown() override {
    app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
    app::Preferences = {};
  }
  QString file() const { return dir.filePath("preferences.ini"); }
  void write(const QByteArray& text) {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
  }
  // Loads after the record was changed, so that defaults are seen to come from the load.
  PreferencesRecord loaded() {
    // The record is set to kChanged first, so any default that comes back was put there by the
    // load.
    app::Preferences = kChanged;
    app::LoadPreferences();
    return app::Preferences;
  }
  QTemporaryDir dir;
};

// With no file, the load gives the defaults. The save must not create the settings file, and a
// name in other case is still found.
TEST_F(PreferencesOnDisk, SavedBesideTheSettingsAndReadBack) {
  EXPECT_EQ(loaded(), PreferencesRecord{}) << "no file";
  app::Preferences = kChanged;
  ASSERT_TRUE(app::SavePreferences());
  EXPECT_EQ(read(file()), app::FormatPreferences(kChanged));
  EXPECT_EQ(loaded(), kChanged);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("trova5.ini"))) << "the settings are not touched";
  // Found without regard to case, as the program's other files are.
  ASSERT_TRUE(QFile::rename(file(), dir.filePath("Preferences.INI")));
  EXPECT_EQ(loaded(), kChanged);
}

// Each odd file loads the defaults, even the 200 KB one whose valid line comes last.
TEST_F(PreferencesOnDisk, OddFilesLoadTheDefaults) {
  for (const QByteArray& text : {QByteArray(), QByteArray::fromHex("7f454c4602010100"),
                                 QByteArray(200 * 1024, 'x') + "\nSound=false\n"}) {
    write(text);
    EXPECT_EQ(loaded(), PreferencesRecord{}) << text.left(20).toStdString();
  }
  ASSERT_TRUE(QFile::remove(file()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
  // Nothing ever writes into the pipe, and endsWithoutAWriter must still report true.
  EXPECT_TRUE(testing_support::endsWithoutAWriter(file(), [this] { loaded(); }));
  EXPECT_EQ(app::Preferences, PreferencesRecord{}) << "a pipe";
  ASSERT_TRUE(QFile::remove(file()));
  ASSERT_TRUE(QDir(dir.path()).mkdir("preferences.ini"));
  EXPECT_EQ(loaded(), PreferencesRecord{}) << "a folder";
}

// Saving must fail and leave the folder standing.
TEST_F(PreferencesOnDisk, AFolderInTheFilesPlaceIsLeftAsItWas) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("preferences.ini"));
  app::Preferences = kChanged;
  EXPECT_FALSE(app::SavePreferences());
  EXPECT_TRUE(QFileInfo(file()).isDir());
}

// A 0444 file is still read. The superuser bypasses mode bits, so the save check is skipped for
// it.
TEST_F(PreferencesOnDisk, AReadOnlyFileIsReadButNotReplaced) {
  write(app::FormatPreferences(kChanged));
  ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0444), 0);
  app::Preferences = {};
  app::LoadPreferences();
  EXPECT_EQ(app::Preferences, kChanged);
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may replace any file";
  app::Preferences = {};
  EXPECT_FALSE(app::SavePreferences());
  EXPECT_EQ(read(file()), app::FormatPreferences(kChanged));
}

// The save replaces the link with a file of its own, and the file the link pointed to keeps its
// contents.
TEST_F(PreferencesOnDisk, ALinkIsReplacedNotWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath("notes.txt");
  QFile t(target);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("a person's own notes");
  t.close();
  ASSERT_TRUE(QFile::link(target, file()));
  app::Preferences = kChanged;
  ASSERT_TRUE(app::SavePreferences());
  EXPECT_EQ(read(target), QByteArray("a person's own notes"));
  EXPECT_FALSE(QFileInfo(file()).isSymLink());
  EXPECT_EQ(read(file()), app::FormatPreferences(kChanged));
}

}  // namespace
