// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <tuple>

#include "app/app_path.h"
#include "ui/files.h"

namespace app {

SettingsRecord Settings;

namespace {

const QString kFileName = QStringLiteral("trova5.ini");

// The file is read a piece at a time and only until its last item, so that whatever follows
// costs nothing. A file whose last item does not come within this many bytes is no settings
// file: even eight names of thousands of letters take a small part of it.
constexpr qsizetype kFirstRead = 4096;
constexpr qsizetype kMaxRead = 1024 * 1024;

// The file's items in their order, line by line. Reading and writing both walk this one
// list, so the two can never disagree about the layout.
template <class Visitor>
void visitFile(SettingsRecord& s, Visitor& v) {
  static const SettingsRecord d{};
  v.num(s.ConcPlayers, d.ConcPlayers, range::Players);
  v.num(s.ConcCards, d.ConcCards, range::ConcCards);
  v.eol();
  v.num(s.SimonType, d.SimonType, range::SimonType);
  v.num(s.SimonItems, d.SimonItems, range::SimonItems);
  v.eol();
  for (std::size_t i = 2; i <= 9; ++i) {
    v.num(s.SimonAllTimeBest[i], d.SimonAllTimeBest[i], range::Score);
    v.text(s.SimonAllTimeName[i], s.storedNames.bytes[i]);
    v.eol();
  }
  v.num(s.CodePositions, d.CodePositions, range::CodePositions);
  v.num(s.CodeColors, d.CodeColors, range::CodeColors);
  v.num(s.CodeRepeat, d.CodeRepeat, range::CodeRepeat);
  v.eol();
  for (auto [players, diff, first, dPlayers, dDiff, dFirst] :
       {std::tuple{&s.WallPlayers, &s.WallDiff, &s.WallFirst, d.WallPlayers, d.WallDiff,
                   d.WallFirst},
        std::tuple{&s.BeansPlayers, &s.BeansDiff, &s.BeansFirst, d.BeansPlayers, d.BeansDiff,
                   d.BeansFirst},
        std::tuple{&s.AwariPlayers, &s.AwariDiff, &s.AwariFirst, d.AwariPlayers, d.AwariDiff,
                   d.AwariFirst},
        std::tuple{&s.FourPlayers, &s.FourDiff, &s.FourFirst, d.FourPlayers, d.FourDiff,
                   d.FourFirst},
        std::tuple{&s.FivePlayers, &s.FiveDiff, &s.FiveFirst, d.FivePlayers, d.FiveDiff,
                   d.FiveFirst},
        std::tuple{&s.RevPlayers, &s.RevDiff, &s.RevFirst, d.RevPlayers, d.RevDiff, d.RevFirst}}) {
    v.num(*players, dPlayers, range::Players);
    v.num(*diff, dDiff, range::Diff);
    v.num(*first, dFirst, range::First);
    v.eol();
  }
  v.num(s.CheckDiff, d.CheckDiff, range::Diff);
  v.num(s.CheckFirst, d.CheckFirst, range::First);
  v.eol();
  v.num(s.SPuzType, d.SPuzType, range::SPuzType);
  v.num(s.SPuzSize, d.SPuzSize, range::PuzzleSize);
  v.num(s.SPuzDiff, d.SPuzDiff, range::PuzzleDiff);
  v.eol();
  v.num(s.PegGame, d.PegGame, range::PegGame);
  v.eol();
  v.num(s.TwistSize, d.TwistSize, range::PuzzleSize);
  v.num(s.TwistDiff, d.TwistDiff, range::PuzzleDiff);
  v.num(s.TwistGame, d.TwistGame, range::TwistGame);
  v.eol();
  v.num(s.StarGame, d.StarGame, range::StarGame);
  v.num(s.StarSolve, d.StarSolve, range::StarSolve);
  v.eol();
  v.num(s.AceyHigh, d.AceyHigh, range::Score);
  v.eol();
}

// A name's line has no room for a line break, and the format has no escape for a double
// quote: a break is kept as a space and a double quote as a single one. Names read from a
// file are shown the same way, so that they read back as they were shown after a save.
template <class Text>
Text storable(Text name) {
  name.replace("\r\n", " ");
  name.replace('\r', ' ');
  name.replace('\n', ' ');
  name.replace('"', '\'');
  return name;
}

// A name's bytes are UTF-8 when they make valid UTF-8, as a name with letters beyond
// Latin-1 is stored; any other bytes are Latin-1, which takes every byte as one letter.
QString decodeName(const QByteArray& bytes) {
  return QByteArrayView(bytes).isValidUtf8() ? QString::fromUtf8(bytes)
                                             : QString::fromLatin1(bytes);
}

// Latin-1, one byte a letter as in older files, whenever those bytes read back as the same
// name; UTF-8 for the names they cannot hold or that would be taken for UTF-8.
QByteArray encodeName(const QString& name) {
  QByteArray bytes = name.toLatin1();
  if (decodeName(bytes) == name) return bytes;
  return name.toUtf8();
}

class Writer {
 public:
  void num(std::int16_t value, std::int16_t, SettingRange) {
    separate();
    out_ += QByteArray::number(value);
  }
  void text(const QString& value, const QByteArray& stored) {
    separate();
    // A name that is still what was read is written back byte for byte, whatever encoding
    // the file it came from used.
    const QString name = storable(value);
    out_ += '"' + (decodeName(stored) == name ? stored : encodeName(name)) + '"';
  }
  void eol() {
    out_ += "\r\n";
    first_ = true;
  }
  QByteArray result() const { return out_; }

 private:
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  QByteArray out_;
  bool first_ = true;
};

struct Item {
  QByteArray text;
  bool quoted = false;
};

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Hands out the file's items one at a time, so that nothing after the last item is looked
// at. Commas and line ends both separate items; blank lines are skipped. When the text is
// only the start of the file, an item that runs to its end may go on beyond it.
class ItemScanner {
 public:
  enum class Result { Item, Broken, NeedMore };

  ItemScanner(QByteArrayView text, bool wholeFile) : text_(text), whole_(wholeFile) {
    // Some editors put a UTF-8 byte-order mark before the first line.
    if (text_.startsWith("\xEF\xBB\xBF")) i_ = 3;
  }

  Result next(Item& item) {
    const qsizetype n = text_.size();
    while (i_ < n && (text_[i_] == ' ' || text_[i_] == '\t' || isLineEnd(text_[i_]))) ++i_;
    if (i_ >= n) return ended();
    item = Item{};
    if (text_[i_] == '"') {
      const qsizetype close = text_.indexOf('"', i_ + 1);
      if (close < 0) return ended();
      item.text = text_.sliced(i_ + 1, close - i_ - 1).toByteArray();
      item.quoted = true;
      i_ = close + 1;
      while (i_ < n && !isSeparator(text_[i_])) ++i_;
    } else {
      const qsizetype start = i_;
      while (i_ < n && !isSeparator(text_[i_])) ++i_;
      if (i_ >= n && !whole_) return Result::NeedMore;
      item.text = text_.sliced(start, i_ - start).toByteArray().trimmed();
    }
    if (i_ < n && text_[i_] == '\r' && i_ + 1 < n && text_[i_ + 1] == '\n') ++i_;
    if (i_ < n) ++i_;
    return Result::Item;
  }

 private:
  static bool isSeparator(char c) { return c == ',' || isLineEnd(c); }
  Result ended() const { return whole_ ? Result::Broken : Result::NeedMore; }

  QByteArrayView text_;
  bool whole_;
  qsizetype i_ = 0;
};

class Reader {
 public:
  explicit Reader(ItemScanner& scanner) : scanner_(scanner) {}

  void num(std::int16_t& field, std::int16_t fallback, SettingRange allowed) {
    Item item;
    if (!take(item)) return;
    bool ok = false;
    const int value = item.quoted ? 0 : item.text.toInt(&ok);
    if (!ok || value < -32768 || value > 32767) {
      result_ = ItemScanner::Result::Broken;
      return;
    }
    field = allowed.holds(value) ? std::int16_t(value) : fallback;
  }
  void text(QString& field, QByteArray& stored) {
    Item item;
    if (!take(item)) return;
    stored = storable(item.text);
    field = decodeName(stored);
  }
  void eol() {}
  ItemScanner::Result result() const { return result_; }

 private:
  bool take(Item& item) {
    if (result_ != ItemScanner::Result::Item) return false;
    result_ = scanner_.next(item);
    return result_ == ItemScanner::Result::Item;
  }
  ItemScanner& scanner_;
  ItemScanner::Result result_ = ItemScanner::Result::Item;
};

// The record from the start of a file, or nothing, with `needMore` set when the items went
// on beyond the text given.
std::optional<SettingsRecord> parse(QByteArrayView text, bool wholeFile, bool& needMore) {
  ItemScanner scanner(text, wholeFile);
  Reader reader(scanner);
  SettingsRecord record;
  visitFile(record, reader);
  needMore = reader.result() == ItemScanner::Result::NeedMore;
  if (reader.result() != ItemScanner::Result::Item) return std::nullopt;
  return record;
}

// A save writes a temporary file beside the settings file, its name followed by a dot and six
// random letters, and renames it over the old file; one ended before the rename leaves that
// file behind. Six letters of one case are left alone: "trova5.ini.backup" is a person's.
void removeLeftoverTemporaries(const QString& settingsFile) {
  static const QRegularExpression leftover(
      QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(kFileName)),
      QRegularExpression::CaseInsensitiveOption);
  const QDir folder = QFileInfo(settingsFile).absoluteDir();
  const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QString& entry : entries) {
    const QString letters = entry.right(6);
    if (leftover.match(entry).hasMatch() && letters != letters.toLower() &&
        letters != letters.toUpper()) {
      QFile::remove(folder.filePath(entry));
    }
  }
}

}  // namespace

QByteArray FormatSettings(const SettingsRecord& settings) {
  SettingsRecord copy = settings;
  Writer writer;
  visitFile(copy, writer);
  return writer.result();
}

std::optional<SettingsRecord> ParseSettings(const QByteArray& text) {
  bool needMore = false;
  return parse(text, true, needMore);
}

SettingsFiles SettingsFilePaths(const QString& appFolder, const QString& userFolder,
                                const std::function<bool(const QString&)>& keepsFileBeside) {
  const QString inAppFolder = ui::findFileNoCase(appFolder, kFileName);
  if (keepsFileBeside(appFolder)) return {inAppFolder, inAppFolder};
  const QString user = QDir(userFolder).filePath(kFileName);
  // Until the program has saved once for this user, the settings that came with the
  // program are the ones to start from.
  return {QFileInfo::exists(user) ? user : inAppFolder, user};
}

SettingsFiles SettingsFilePaths() {
  return SettingsFilePaths(AppPath(),
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                           [](const QString& folder) {
                             // An installed program's folder belongs to the package, even
                             // when the one running it could write there.
                             return !ProgramInstalled() && QFileInfo(folder).isWritable();
                           });
}

void LoadSettings() {
  Settings = SettingsRecord{};
  const SettingsFiles files = SettingsFilePaths();
  removeLeftoverTemporaries(files.write);
  QFile file;
  if (!ui::openRegularFile(file, files.read)) return;
  QByteArray text;
  for (qsizetype want = kFirstRead;; want = std::min(want * 4, kMaxRead)) {
    text += file.read(want - text.size());
    if (file.error() != QFileDevice::NoError) return;
    bool needMore = false;
    const auto record = parse(text, text.size() < want, needMore);
    if (record) Settings = *record;
    if (!needMore || text.size() >= kMaxRead) return;
  }
}

bool SaveSettings() {
  const QString path = SettingsFilePaths().write;
  QDir().mkpath(QFileInfo(path).absolutePath());
  return ui::replaceFile(path, FormatSettings(Settings));
}

}  // namespace app
