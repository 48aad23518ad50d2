// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <tuple>
#include <vector>

#include "app/app_path.h"
#include "ui/files.h"

namespace app {

SettingsRecord Settings;

namespace {

struct Range {
  int lo;
  int hi;
  bool even = false;
  bool holds(int v) const { return v >= lo && v <= hi && (!even || v % 2 == 0); }
};
constexpr Range kPlayers{1, 2}, kDiff{1, 4}, kFirst{0, 1}, kScore{0, 32767};

// The file's items in their order, line by line. Reading and writing both walk this one
// list, so the two can never disagree about the layout.
template <class Visitor>
void visitFile(SettingsRecord& s, Visitor& v) {
  static const SettingsRecord d{};
  v.num(s.ConcPlayers, d.ConcPlayers, kPlayers);
  v.num(s.ConcCards, d.ConcCards, Range{2, 52, true});
  v.eol();
  v.num(s.SimonType, d.SimonType, Range{0, 2});
  v.num(s.SimonItems, d.SimonItems, Range{2, 9});
  v.eol();
  for (std::size_t i = 2; i <= 9; ++i) {
    v.num(s.SimonAllTimeBest[i], d.SimonAllTimeBest[i], kScore);
    v.text(s.SimonAllTimeName[i]);
    v.eol();
  }
  v.num(s.CodePositions, d.CodePositions, Range{2, 5});
  v.num(s.CodeColors, d.CodeColors, Range{2, 8});
  v.num(s.CodeRepeat, d.CodeRepeat, Range{0, 1});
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
    v.num(*players, dPlayers, kPlayers);
    v.num(*diff, dDiff, kDiff);
    v.num(*first, dFirst, kFirst);
    v.eol();
  }
  v.num(s.CheckDiff, d.CheckDiff, kDiff);
  v.num(s.CheckFirst, d.CheckFirst, kFirst);
  v.eol();
  v.num(s.SPuzType, d.SPuzType, Range{0, 2});
  v.num(s.SPuzSize, d.SPuzSize, Range{0, 3});
  v.num(s.SPuzDiff, d.SPuzDiff, Range{0, 3});
  v.eol();
  v.num(s.PegGame, d.PegGame, Range{0, 8});
  v.eol();
  v.num(s.TwistSize, d.TwistSize, Range{0, 3});
  v.num(s.TwistDiff, d.TwistDiff, Range{0, 3});
  v.num(s.TwistGame, d.TwistGame, Range{0, 4});
  v.eol();
  v.num(s.StarGame, d.StarGame, Range{0, 8});
  v.num(s.StarSolve, d.StarSolve, Range{0, 1});
  v.eol();
  v.num(s.AceyHigh, d.AceyHigh, kScore);
  v.eol();
}

class Writer {
 public:
  void num(std::int16_t value, std::int16_t, Range) {
    separate();
    out_ += QByteArray::number(value);
  }
  void text(const QString& value) {
    separate();
    // The format has no escape for a double quote, so one in a name is kept as a single
    // quote rather than breaking the file.
    out_ += '"' + QString(value).replace('"', '\'').toUtf8() + '"';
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

// Splits the file into items. Commas and line ends both separate items; blank lines are
// skipped. Returns nothing when a quoted item has no closing quote.
std::optional<std::vector<Item>> splitItems(const QByteArray& text) {
  std::vector<Item> items;
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto skipBlanks = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  while (true) {
    skipBlanks();
    while (i < n && isLineEnd(text[i])) {
      ++i;
      skipBlanks();
    }
    if (i >= n) break;
    Item item;
    if (text[i] == '"') {
      const qsizetype close = text.indexOf('"', i + 1);
      if (close < 0) return std::nullopt;
      item.text = text.mid(i + 1, close - i - 1);
      item.quoted = true;
      i = close + 1;
      while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
    } else {
      const qsizetype start = i;
      while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
      item.text = text.mid(start, i - start).trimmed();
    }
    items.push_back(std::move(item));
    if (i < n && text[i] == ',') {
      ++i;
    } else if (i < n && text[i] == '\r') {
      ++i;
      if (i < n && text[i] == '\n') ++i;
    } else if (i < n) {
      ++i;
    }
  }
  return items;
}

class Reader {
 public:
  explicit Reader(std::vector<Item> items) : items_(std::move(items)) {}

  void num(std::int16_t& field, std::int16_t fallback, Range range) {
    const Item* item = take();
    if (item == nullptr) return;
    bool ok = false;
    const int value = item->quoted ? 0 : item->text.toInt(&ok);
    if (!ok || value < -32768 || value > 32767) {
      failed_ = true;
      return;
    }
    field = range.holds(value) ? std::int16_t(value) : fallback;
  }
  void text(QString& field) {
    if (const Item* item = take()) field = QString::fromUtf8(item->text);
  }
  void eol() {}
  bool failed() const { return failed_; }

 private:
  const Item* take() {
    if (failed_ || next_ >= items_.size()) {
      failed_ = true;
      return nullptr;
    }
    return &items_[next_++];
  }
  std::vector<Item> items_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

}  // namespace

QByteArray FormatSettings(const SettingsRecord& settings) {
  SettingsRecord copy = settings;
  Writer writer;
  visitFile(copy, writer);
  return writer.result();
}

std::optional<SettingsRecord> ParseSettings(const QByteArray& text) {
  auto items = splitItems(text);
  if (!items) return std::nullopt;
  SettingsRecord record;
  Reader reader(std::move(*items));
  visitFile(record, reader);
  if (reader.failed()) return std::nullopt;
  return record;
}

QString SettingsFilePath(const QString& appFolder, const QString& userFolder,
                         const std::function<bool(const QString&)>& isWritable) {
  const QString name = QStringLiteral("trova5.ini");
  if (isWritable(appFolder)) return ui::findFileNoCase(appFolder, name);
  return QDir(userFolder).filePath(name);
}

QString SettingsFilePath() {
  return SettingsFilePath(AppPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                          [](const QString& folder) { return QFileInfo(folder).isWritable(); });
}

void LoadSettings() {
  Settings = SettingsRecord{};
  QFile file(SettingsFilePath());
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray text = file.readAll();
  file.close();
  if (auto record = ParseSettings(text)) Settings = *record;
}

bool SaveSettings() {
  const QString path = SettingsFilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(FormatSettings(Settings));
  return file.commit();
}

}  // namespace app
