// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "app/language.h"
#include "app/settings.h"
#include "ui/files.h"

namespace app {

PreferencesRecord Preferences;

namespace {

const QString kFileName = QStringLiteral("preferences.ini");

// A file that holds a few short lines; anything larger is not one the program wrote.
constexpr qint64 kMaxBytes = 64 * 1024;

struct Entry {
  const char* key;
  bool PreferencesRecord::*field;
};
constexpr Entry kEntries[] = {{"Sound", &PreferencesRecord::Sound},
                              {"Shapes", &PreferencesRecord::Shapes}};
constexpr char kLanguageKey[] = "Language";

// The code of one of the program's languages as written, or nothing.
QString languageCode(const QByteArray& value) {
  for (const LanguageChoice& language : Languages())
    if (value == language.code) return QString::fromLatin1(language.code);
  return {};
}

std::optional<bool> readBool(QByteArray value) {
  value = value.trimmed();
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
    value = value.mid(1, value.size() - 2);
  if (value.compare("true", Qt::CaseInsensitive) == 0) return true;
  if (value.compare("false", Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

QString besideSettings(const QString& settingsFile) {
  return ui::findFileNoCase(QFileInfo(settingsFile).absolutePath(), kFileName);
}

}  // namespace

QByteArray FormatPreferences(const PreferencesRecord& preferences) {
  // The form Qt's own INI settings take: the keys of no group stand under "General".
  QByteArray text = "[General]\n";
  for (const Entry& e : kEntries)
    text += QByteArray(e.key) + '=' + (preferences.*e.field ? "true" : "false") + '\n';
  // The desktop's language is the default, and a file that keeps it has no line for it.
  if (!preferences.Language.isEmpty())
    text += QByteArray(kLanguageKey) + '=' + preferences.Language.toLatin1() + '\n';
  return text;
}

PreferencesRecord ParsePreferences(const QByteArray& text) {
  PreferencesRecord record;
  bool general = true;  // keys before any group belong to none, as those under "General"
  for (const QByteArray& raw : text.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) {
      general = line.compare("[General]", Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (!general || equals < 0) continue;
    const QByteArray key = line.left(equals).trimmed();
    if (key.compare(kLanguageKey, Qt::CaseInsensitive) == 0) {
      record.Language = languageCode(line.mid(equals + 1).trimmed());
      continue;
    }
    for (const Entry& e : kEntries) {
      if (key.compare(e.key, Qt::CaseInsensitive) != 0) continue;
      if (const std::optional<bool> value = readBool(line.mid(equals + 1)))
        record.*e.field = *value;
    }
  }
  return record;
}

PreferencesFiles PreferencesFilePaths() {
  const SettingsFiles settings = SettingsFilePaths();
  const QString write = besideSettings(settings.write);
  return {QFileInfo::exists(write) ? write : besideSettings(settings.read), write};
}

void LoadPreferences() {
  Preferences = PreferencesRecord{};
  QFile file;
  if (!ui::openRegularFile(file, PreferencesFilePaths().read) || file.size() > kMaxBytes) return;
  const QByteArray text = file.read(kMaxBytes);
  if (file.error() == QFileDevice::NoError) Preferences = ParsePreferences(text);
}

bool SavePreferences() {
  const QString path = PreferencesFilePaths().write;
  QDir().mkpath(QFileInfo(path).absolutePath());
  return ui::replaceFile(path, FormatPreferences(Preferences));
}

}  // namespace app
