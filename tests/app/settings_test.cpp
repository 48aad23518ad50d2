// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/app_path.h"
#include "support/qt_printers.h"

namespace {

using app::SettingsRecord;

const QByteArray kDefaultFile =
    "2,36\r\n1,7\r\n"
    "0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n"
    "4,7,1\r\n1,4,0\r\n2,4,0\r\n1,4,1\r\n1,4,0\r\n1,4,1\r\n1,4,0\r\n4,1\r\n"
    "0,3,3\r\n8\r\n3,3,3\r\n8,0\r\n5\r\n";

// A record with every line changed from its default, names with commas and a double quote.
SettingsRecord sample() {
  SettingsRecord s;
  s.ConcPlayers = 1;
  s.ConcCards = 52;
  s.SimonType = 2;
  s.SimonItems = 9;
  for (std::size_t i = 2; i <= 9; ++i) {
    s.SimonAllTimeBest[i] = std::int16_t(10 + i);
    s.SimonAllTimeName[i] = QStringLiteral("PLAYER %1").arg(i);
  }
  s.SimonAllTimeName[3] = QStringLiteral("ANNA, BEN, AND CLEO");
  s.SimonAllTimeName[4] = QStringLiteral("ZOË");
  s.CodePositions = 5;
  s.CodeColors = 2;
  s.CodeRepeat = 0;
  s.WallPlayers = 2;
  s.WallDiff = 1;
  s.WallFirst = 1;
  s.BeansPlayers = 1;
  s.BeansDiff = 2;
  s.BeansFirst = 1;
  s.AwariPlayers = 2;
  s.AwariDiff = 3;
  s.AwariFirst = 0;
  s.FourPlayers = 2;
  s.FourDiff = 1;
  s.FourFirst = 1;
  s.FivePlayers = 2;
  s.FiveDiff = 2;
  s.FiveFirst = 0;
  s.RevPlayers = 2;
  s.RevDiff = 3;
  s.RevFirst = 1;
  s.CheckDiff = 1;
  s.CheckFirst = 0;
  s.SPuzType = 2;
  s.SPuzSize = 0;
  s.SPuzDiff = 1;
  s.PegGame = 0;
  s.TwistSize = 1;
  s.TwistDiff = 0;
  s.TwistGame = 4;
  s.StarGame = 3;
  s.StarSolve = 1;
  s.AceyHigh = 1234;
  return s;
}

TEST(SettingsFile, DefaultsGiveTheFirstStartFile) {
  EXPECT_EQ(app::FormatSettings(SettingsRecord{}), kDefaultFile);
  EXPECT_EQ(app::ParseSettings(kDefaultFile), SettingsRecord{});
}

TEST(SettingsFile, RoundTripKeepsEveryFieldAndNamesWithCommas) {
  const SettingsRecord s = sample();
  const QByteArray text = app::FormatSettings(s);
  EXPECT_EQ(text.count("\r\n"), 23);
  EXPECT_TRUE(text.contains("\r\n13,\"ANNA, BEN, AND CLEO\"\r\n"));
  EXPECT_EQ(app::ParseSettings(text), s);
}

TEST(SettingsFile, SessionBestsAreNeverWrittenAndStartEmpty) {
  SettingsRecord s;
  s.SimonSessionBest[5] = 20;
  s.SimonSessionName[5] = QStringLiteral("TODAY");
  EXPECT_EQ(app::FormatSettings(s), kDefaultFile);
  const auto back = app::ParseSettings(app::FormatSettings(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->SimonSessionBest[5], 0);
  EXPECT_EQ(back->SimonSessionName[5], QString());
}

TEST(SettingsFile, DoubleQuoteInANameIsStoredAsASingleQuote) {
  SettingsRecord s;
  s.SimonAllTimeBest[2] = 7;
  s.SimonAllTimeName[2] = QStringLiteral("THE \"BEST\", ME");
  const QByteArray text = app::FormatSettings(s);
  EXPECT_TRUE(text.contains("7,\"THE 'BEST', ME\"\r\n"));
  const auto back = app::ParseSettings(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->SimonAllTimeName[2], QStringLiteral("THE 'BEST', ME"));
  EXPECT_EQ(back->AceyHigh, 5);
}

TEST(SettingsFile, ItemsMaySpreadOverLinesAnyWay) {
  // Commas and line ends both separate items: the same items on other lines, with bare
  // line feeds and blanks around them, read the same.
  QByteArray text = app::FormatSettings(sample());
  QByteArray respread = text;
  respread.replace("\r\n", ",");
  respread.chop(1);
  EXPECT_EQ(app::ParseSettings(respread), sample());
  QByteArray loose = text;
  loose.replace("\r\n", " \n");
  loose.replace(",\"", " ,  \"");
  EXPECT_EQ(app::ParseSettings(loose), sample());
  EXPECT_EQ(app::ParseSettings(text + "99,\"EXTRA\"\r\n"), sample()) << "trailing items ignored";
}

TEST(SettingsFile, BrokenFilesGiveNothing) {
  QByteArray lastLineMissing = kDefaultFile;
  lastLineMissing.chop(3);
  QByteArray badNumber = kDefaultFile;
  badNumber.replace(0, 4, "2,3x");
  QByteArray tooBig = kDefaultFile;
  tooBig.replace(0, 4, "2,99999");
  QByteArray openQuote = kDefaultFile;
  openQuote.replace(6, 6, "1,7\r\n0,\"ABC");
  openQuote.truncate(16);
  QByteArray quotedNumber = kDefaultFile;
  quotedNumber.replace(0, 4, "\"2\",36");
  QByteArray emptyItem = kDefaultFile;
  emptyItem.replace(0, 4, "2,,36");
  for (const QByteArray& text :
       {QByteArray(), QByteArray("\r\n\r\n"), lastLineMissing, badNumber, tooBig, openQuote,
        quotedNumber, emptyItem, QByteArray("\xff\xfe\x00garbage", 10)}) {
    EXPECT_FALSE(app::ParseSettings(text)) << text.left(40).toStdString();
  }
}

TEST(SettingsFile, ValueOutsideItsRangeTakesThatFieldsDefault) {
  auto withLine = [](int line, const QByteArray& content) {
    QList<QByteArray> lines = kDefaultFile.split('\n');
    lines[line - 1] = content + "\r";
    return lines.join('\n');
  };
  // Odd card count, players 3, negative score, difficulty 0, first 2, Acey high negative.
  const auto a = app::ParseSettings(withLine(1, "3,35"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->ConcPlayers, 2);
  EXPECT_EQ(a->ConcCards, 36);
  const auto b = app::ParseSettings(withLine(2, "2,9"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->SimonType, 2);
  EXPECT_EQ(b->SimonItems, 9);
  const auto c = app::ParseSettings(withLine(3, "-4,\"X\""));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->SimonAllTimeBest[2], 0);
  EXPECT_EQ(c->SimonAllTimeName[2], QStringLiteral("X"));
  const auto d = app::ParseSettings(withLine(15, "2,0,2"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->FourPlayers, 2);
  EXPECT_EQ(d->FourDiff, 4);
  EXPECT_EQ(d->FourFirst, 0);
  const auto e = app::ParseSettings(withLine(21, "4,4,5"));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->TwistSize, 3);
  EXPECT_EQ(e->TwistDiff, 3);
  EXPECT_EQ(e->TwistGame, 3);
  const auto f = app::ParseSettings(withLine(23, "-1"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->AceyHigh, 5);
}

class SettingsOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    app::SetAppPath(dir.path());
    app::Settings = sample();
  }
  void TearDown() override {
    app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
    app::Settings = SettingsRecord{};
  }
  QString file() const { return dir.filePath("trova5.ini"); }
  void write(const QByteArray& text) {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  QTemporaryDir dir;
};

TEST_F(SettingsOnDisk, MissingOrBrokenFileLoadsDefaults) {
  app::LoadSettings();
  EXPECT_EQ(app::Settings, SettingsRecord{});
  app::Settings = sample();
  QByteArray shortFile = app::FormatSettings(sample());
  shortFile.chop(8);
  write(shortFile);
  app::LoadSettings();
  EXPECT_EQ(app::Settings, SettingsRecord{}) << "fields read before the failure reset too";
}

TEST_F(SettingsOnDisk, SaveThenLoadRoundTripsAndReplacesTheOldFile) {
  write("old contents that are much longer than a settings file would ever be ...........");
  ASSERT_TRUE(app::SaveSettings());
  QFile f(file());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), app::FormatSettings(sample()));
  app::Settings = SettingsRecord{};
  app::LoadSettings();
  EXPECT_EQ(app::Settings, sample());
}

TEST_F(SettingsOnDisk, FileNameIsMatchedWithoutCase) {
  QFile upper(dir.filePath("TROVA5.INI"));
  ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
  upper.write(app::FormatSettings(sample()));
  upper.close();
  app::Settings = SettingsRecord{};
  app::LoadSettings();
  EXPECT_EQ(app::Settings, sample());
}

TEST_F(SettingsOnDisk, UnwritableFileFailsAndLeavesWhatWasThere) {
  // A folder in the file's place cannot be replaced: the save reports it, nothing breaks.
  ASSERT_TRUE(QDir(dir.path()).mkdir("trova5.ini"));
  EXPECT_FALSE(app::SaveSettings());
  EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST(SettingsLocation, ReadOnlyProgramFolderUsesTheUserFolder) {
  QTemporaryDir program, user;
  auto writable = [](bool value) { return [value](const QString&) { return value; }; };
  EXPECT_EQ(app::SettingsFilePath(program.path() + "/", user.path(), writable(true)),
            program.filePath("trova5.ini"));
  EXPECT_EQ(app::SettingsFilePath(program.path() + "/", user.path(), writable(false)),
            user.filePath("trova5.ini"));
}

}  // namespace
