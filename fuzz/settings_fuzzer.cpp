// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: any bytes either give nothing or a record that writes out as a file of
// the usual shape and reads back as itself; and the file read from disk, a piece at a time,
// gives the same record as the whole text read at once.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <iterator>
#include <optional>

#include "app/app_path.h"
#include "app/settings.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "settings fuzzer: %s\n", what);
  __builtin_trap();
}

// The items of each line of a written file: a number, or a name in double quotes.
constexpr const char* kLayout[] = {"nn",  "nn",  "ns",  "ns",  "ns", "ns",  "ns", "ns",
                                   "ns",  "ns",  "nnn", "nnn", "nnn", "nnn", "nnn", "nnn",
                                   "nnn", "nn",  "nnn", "n",   "nnn", "nn",  "n"};

bool isNumber(const QByteArray& item) {
  const qsizetype from = item.startsWith('-') ? 1 : 0;
  if (item.size() <= from || item.size() > from + 5) return false;
  for (qsizetype i = from; i < item.size(); ++i) {
    if (item[i] < '0' || item[i] > '9') return false;
  }
  return true;
}

bool isName(const QByteArray& item) {
  return item.size() >= 2 && item.startsWith('"') && item.endsWith('"') &&
         item.count('"') == 2;
}

void checkShape(const QByteArray& file) {
  require(file.endsWith("\r\n"), "file does not end in CR LF");
  const QList<QByteArray> lines = file.chopped(2).split('\n');
  require(lines.size() == std::size(kLayout), "file is not 23 lines");
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    require(line.endsWith('\r') || i == lines.size() - 1, "line does not end in CR LF");
    const QByteArray body = i == lines.size() - 1 ? line : line.chopped(1);
    require(!body.contains('\r'), "stray CR in a line");
    const char* layout = kLayout[i];
    // A name holds no double quote, so the first comma after a number ends it and the name
    // runs to the end of the line.
    qsizetype at = 0;
    for (const char* kind = layout; *kind != '\0'; ++kind) {
      const bool last = kind[1] == '\0';
      const qsizetype comma = body.indexOf(',', at);
      if (*kind == 's') {
        require(last, "a name is not the last item of its line");
        require(isName(body.mid(at)), "an item that should be a name is not");
        at = body.size();
        break;
      }
      const qsizetype end = last ? body.size() : comma;
      require(end >= at, "a line has too few items");
      require(isNumber(body.mid(at, end - at)), "an item that should be a number is not");
      at = end + 1;
    }
    require(at >= body.size(), "a line has too many items");
  }
}

QString programFolder() {
  static QTemporaryDir folder;
  return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  app::SetAppPath(programFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<app::SettingsRecord> record = app::ParseSettings(text);
  if (record) {
    const QByteArray file = app::FormatSettings(*record);
    checkShape(file);
    const std::optional<app::SettingsRecord> again = app::ParseSettings(file);
    require(again.has_value(), "a written file does not read back");
    require(*again == *record, "a written file reads back as another record");
    require(app::FormatSettings(*again) == file, "writing what was read back changes the file");
  }

  // The same bytes as the file beside the program. The folder is writable, so that is where
  // the settings are read from.
  QFile disk(QDir(programFolder()).filePath(QStringLiteral("trova5.ini")));
  require(disk.open(QIODevice::WriteOnly | QIODevice::Truncate) && disk.write(text) == text.size(),
          "cannot write the settings file");
  disk.close();
  app::Settings.AceyHigh = -1;  // anything a load must overwrite
  app::LoadSettings();
  require(app::Settings == record.value_or(app::SettingsRecord{}),
          "the file on disk reads otherwise than its text");
  return 0;
}
