// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/app_path.h"
#include "support/pipe_guard.h"
#include "support/qt_printers.h"

namespace {

using app::SettingsRecord;

const QByteArray kDefaultFile =
    "2,36\r\n1,7\r\n"
    "0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n"
    "4,7,1\r\n1,4,0\r\n2,4,0\r\n1,4,1\r\n1,4,0\r\n1,4,1\r\n1,4,0\r\n4,1\r\n"
    "0,3,3\r\n8\r\n3,3,3\r\n8,0\r\n5\r\n";

// The default file with one line replaced.
QByteArray withLine(int line, const QByteArray& content, const QByteArray& file = kDefaultFile) {
  QList<QByteArray> lines = file.split('\n');
  lines[line - 1] = content + "\r";
  return lines.join('\n');
}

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

TEST(SettingsFile, WhatFollowsTheLastItemOrAByteOrderMarkDoesNotStopTheFile) {
  const QByteArray text = app::FormatSettings(sample());
  QByteArray manyItems;
  for (int i = 0; i < 100000; ++i) manyItems += "1,2,\"EXTRA\"\r\n";
  const struct {
    const char* what;
    QByteArray file;
  } cases[] = {
      {"a lone double quote", text + "\""},
      {"stray text opening a quote", text + "\"notes, kept\r\nfor later"},
      {"no line end after the last item, then a quote", text.chopped(2) + "\r\"\r\n"},
      {"a byte-order mark", "\xEF\xBB\xBF" + text},
      {"megabytes of further items", text + manyItems},
  };
  for (const auto& c : cases) EXPECT_EQ(app::ParseSettings(c.file), sample()) << c.what;
}

TEST(SettingsFile, StoredNamesAreWrittenBackByteForByte) {
  // Names from older files in any 8-bit encoding, or none: Latin-1, UTF-8, stray high bytes.
  for (const QByteArray& name :
       {QByteArray("JOS\xC9"), QByteArray("JOS\xC3\x89"), QByteArray("\xFF\x80 \xC3"),
        QByteArray("M\xDC"
                   "LLER, \xC5SA")}) {
    const QByteArray file = withLine(3, "12,\"" + name + "\"");
    const auto read = app::ParseSettings(file);
    ASSERT_TRUE(read) << name.toStdString();
    EXPECT_EQ(app::FormatSettings(*read), file);
  }
  // Either encoding of the same name shows the same letters.
  EXPECT_EQ(app::ParseSettings(withLine(3, "12,\"JOS\xC9\""))->SimonAllTimeName[2],
            QStringLiteral("JOSÉ"));
  EXPECT_EQ(app::ParseSettings(withLine(3, "12,\"JOS\xC3\x89\""))->SimonAllTimeName[2],
            QStringLiteral("JOSÉ"));
}

TEST(SettingsFile, TypedNamesReadBackTheSame) {
  // Typed over names that came from a file, so that what was stored before cannot leak back.
  auto record = app::ParseSettings(withLine(4, "3,\"\xC9VA\"", withLine(3, "12,\"JOS\xC9\"")));
  ASSERT_TRUE(record);
  for (const QString& name :
       {QStringLiteral("JOSÉ"), QStringLiteral("ÉVA"), QStringLiteral("ŁUKASZ"),
        QStringLiteral("李小龍"), QStringLiteral("Ã‰"), QStringLiteral("Ã©"),
        QStringLiteral("ZOË 😀"), QString()}) {
    for (std::size_t i : {2u, 3u}) record->SimonAllTimeName[i] = name;
    const auto back = app::ParseSettings(app::FormatSettings(*record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SimonAllTimeName[2], name);
    EXPECT_EQ(back->SimonAllTimeName[3], name);
  }
}

TEST(SettingsFile, NamesTheFileCannotHoldAreStoredAsTheyReadBack) {
  // A line break would split the name's line, so it is stored as a space, as a double quote
  // is stored as a single one; a name read from a file is shown as it will be stored.
  const struct {
    const char* what;
    QByteArray line3;
    QString typed;
    QString name;
  } cases[] = {
      {"line feed", "9,\"ANN\nLEE\"", "ANN\nLEE", "ANN LEE"},
      {"carriage return and line feed", "9,\"ANN\r\nLEE\"", "ANN\r\nLEE", "ANN LEE"},
      {"carriage return", "9,\"ANN\rLEE\"", "ANN\rLEE", "ANN LEE"},
      {"an unquoted name with a double quote", "9,O\"HARA", "O\"HARA", "O'HARA"},
  };
  for (const auto& c : cases) {
    const auto read = app::ParseSettings(withLine(3, c.line3));
    ASSERT_TRUE(read) << c.what;
    EXPECT_EQ(read->SimonAllTimeName[2], c.name) << c.what;
    SettingsRecord typed;
    typed.SimonAllTimeName[2] = c.typed;
    for (const SettingsRecord& s : {*read, typed}) {
      const QByteArray text = app::FormatSettings(s);
      EXPECT_EQ(text.count('\n'), 23) << c.what;
      EXPECT_EQ(text.count('\r'), 23) << c.what;
      const auto back = app::ParseSettings(text);
      ASSERT_TRUE(back) << c.what;
      EXPECT_EQ(back->SimonAllTimeName[2], c.name) << c.what;
    }
  }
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
  // The puzzle choices: one past the last, before the first, a tick that is neither.
  const auto g = app::ParseSettings(withLine(22, "-1,2", withLine(20, "9")));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->PegGame, 8);
  EXPECT_EQ(g->StarGame, 8);
  EXPECT_EQ(g->StarSolve, 0);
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

TEST_F(SettingsOnDisk, APipeOrADeviceUnderTheFilesNameLoadsDefaults) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
  EXPECT_TRUE(testing_support::endsWithoutAWriter(file(), [] { app::LoadSettings(); }));
  EXPECT_EQ(app::Settings, SettingsRecord{});
  ASSERT_TRUE(QFile::remove(file()));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file()));
  app::Settings = sample();
  app::LoadSettings();
  EXPECT_EQ(app::Settings, SettingsRecord{});
}

TEST_F(SettingsOnDisk, SaveReplacesALinkItselfAndLeavesWhatItPointsTo) {
  // Anyone who can write in the folder may plant a link under the file's name: to a file of
  // someone else's, to a name that does not exist yet, to a pipe standing in for a device.
  QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath("precious.txt");
  const QString nowhere = elsewhere.filePath("not-yet.txt");
  const QString pipe = elsewhere.filePath("pipe");
  const QByteArray precious = "someone else's work\n";
  {
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(precious);
  }
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString& target : {victim, nowhere, pipe}) {
    SCOPED_TRACE(target.toStdString());
    QFile::remove(file());
    ASSERT_TRUE(QFile::link(target, file()));
    EXPECT_TRUE(app::SaveSettings());
    // Read only once it is a file of its own: through the link to the pipe it would wait.
    if (QFileInfo saved(file()); saved.isSymLink() || !saved.isFile()) {
      ADD_FAILURE() << "the link is still there";
      continue;
    }
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), app::FormatSettings(sample()));
  }
  QFile f(victim);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), precious);
  EXPECT_FALSE(QFileInfo::exists(nowhere));
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{"trova5.ini"})
      << "no temporary file is left beside it";
  EXPECT_EQ(
      QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
      QStringList({"pipe", "precious.txt"}));
}

TEST_F(SettingsOnDisk, SaveKeepsTheOldFilesPermissions) {
  write("old");
  ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0600), 0);
  ASSERT_TRUE(app::SaveSettings());
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the settings file stays private to its owner";
}

TEST_F(SettingsOnDisk, LongNamesAndMegabytesOfFurtherItemsLoad) {
  SettingsRecord s = sample();
  s.SimonAllTimeName[9] = QString(20000, 'Z');
  QByteArray text = app::FormatSettings(s);
  while (text.size() < 4'000'000) text += "1,2,3,\"MORE\",4,5,6\r\n";
  write(text);
  app::LoadSettings();
  EXPECT_EQ(app::Settings, s);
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

TEST_F(SettingsOnDisk, ATemporaryFileLeftByAnInterruptedSaveIsRemovedAtStart) {
  // The save writes a temporary file beside the settings file and renames it over it.
  const QStringList left = {"trova5.ini.wuxEsJ", "TROVA5.INI.QmZpaB"};
  const QStringList kept = {"trova5.ini.backup", "trova5.ini.BACKUP", "trova5.ini.bak",
                            "trova5.ini.wuxEsJ2", "notes.txt.wuxEsJ"};
  for (const QString& name : left + kept) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2,36\r\n1,");
  }
  app::LoadSettings();
  for (const QString& name : left)
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
  for (const QString& name : kept)
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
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
  const QString inProgram = program.filePath("trova5.ini"), inUser = user.filePath("trova5.ini");
  auto paths = [&](bool programWritable) {
    const auto files =
        app::SettingsFilePaths(program.path() + "/", user.path(), writable(programWritable));
    return QStringList{files.read, files.write};
  };
  EXPECT_EQ(paths(true), QStringList({inProgram, inProgram}));
  // Until the user has a file of their own, the settings beside the program are read.
  EXPECT_EQ(paths(false), QStringList({inProgram, inUser}));
  QFile own(inUser);
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.close();
  EXPECT_EQ(paths(false), QStringList({inUser, inUser}));
}

// Where the program looks for what it opens, and so where its settings go: an installed
// program (its files in share/trovalo beside its lib/trovalo) writes only to the user's folder,
// even when it could write into its own; a build, or a copied folder, keeps the file beside it.
TEST(SettingsLocation, AnInstalledProgramNeverWritesIntoItsOwnFolder) {
  QTemporaryDir prefix, config;
  const QString program = prefix.filePath("lib/trovalo"), data = prefix.filePath("share/trovalo");
  const QString own = prefix.filePath("own");
  for (const QString& folder : {program, data, own}) ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& help : {data + "/trova.hlp", own + "/TROVA.HLP"}) {
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  struct Case {
    QString folder;
    QString data;
    bool installed;
  };
  for (const Case& c : {Case{program, data, true}, Case{own, own, false},
                        Case{prefix.filePath("bare"), prefix.filePath("bare"), false}}) {
    ASSERT_TRUE(QDir().mkpath(c.folder));
    app::SetAppPath(c.folder);
    EXPECT_EQ(app::DataPath(), c.data + "/") << c.folder.toStdString();
    EXPECT_EQ(app::ProgramInstalled(), c.installed) << c.folder.toStdString();
    const QString write = app::SettingsFilePaths().write;
    EXPECT_EQ(write.startsWith(config.path() + "/"), c.installed) << write.toStdString();
    EXPECT_EQ(write.startsWith(c.folder + "/"), !c.installed) << write.toStdString();
  }
  qputenv("XDG_CONFIG_HOME", oldConfig);
  // The installed program's files are found in the shared folder, their names matched
  // without regard to case.
  app::SetAppPath(program);
  EXPECT_EQ(app::AppFile("TROVA.HLP"), data + "/trova.hlp");
  app::SetAppPath(QStringLiteral(TROVALO_TEST_APP_DIR));
}

}  // namespace
