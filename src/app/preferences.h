// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// The program's own preferences, chosen from the menu window's context menu. The settings
// file has no room for them and keeps its form, so they live in a small file of their own
// beside it, in Qt's INI form.
struct PreferencesRecord {
  bool Sound = true;    // off: nothing plays, and the games keep their pace in silence
  bool Shapes = false;  // every colour that tells things apart also shows a letter
  QString Language{};   // a language's code ("de"), or empty for the desktop's own

  bool operator==(const PreferencesRecord&) const = default;
};

// The program's one record.
extern PreferencesRecord Preferences;

// The text of the file.
QByteArray FormatPreferences(const PreferencesRecord& preferences);
// Reads the text back: each preference missing or not read as true or false keeps its
// default, and anything else in the text is passed over.
PreferencesRecord ParsePreferences(const QByteArray& text);

// The file beside the settings file, wherever that is kept: `write` is where a change goes,
// `read` the file to start from (beside the settings file that is read, until the folder
// written to holds one of its own).
struct PreferencesFiles {
  QString read;
  QString write;
};
PreferencesFiles PreferencesFilePaths();

// Fills `Preferences` from the file; a file that is missing or cannot be read gives the
// defaults, and nothing is ever reported.
void LoadPreferences();
// Writes `Preferences` through a temporary file renamed over the old one. Returns false when
// it could not be written; the old file is then left as it was.
bool SavePreferences();

}  // namespace app
