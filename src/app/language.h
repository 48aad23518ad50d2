// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <span>

namespace app {

// A language the program speaks, by its catalogue's code and by its own name for itself.
struct LanguageChoice {
  const char* code;  // "en", "de", "pt_BR": the catalogue is translations/trovalo_<code>.qm
  const char* name;  // "English", "Deutsch": shown to whoever reads that language
};

// English first (the words the program is written in), then every translated language.
std::span<const LanguageChoice> Languages();

// Which of the program's languages best serves a reader of `uiLanguages` (the desktop's
// languages, most preferred first, as QLocale::uiLanguages gives them: "de-DE", "pt-BR",
// "fr"): the first that names one, a region falling back to its language ("de-AT" to "de",
// "pt-PT" to "pt_BR", the one Portuguese there is); English when none does.
QString LanguageFor(const QStringList& uiLanguages);

// Speaks `code` from now on, or the desktop's own language when `code` is empty or not one of
// Languages(). Windows made after this read the new words; windows already open are told by a
// LanguageChange event. English installs no catalogue at all. A catalogue that cannot be read
// leaves the program in English.
void UseLanguage(const QString& code);
// The language in use: "en" until UseLanguage found another.
QString CurrentLanguage();
// The locale of the language in use, for numbers.
QLocale CurrentLocale();

// A whole number with its thousands grouped: "2,000" in English, the grouping of the language
// in use otherwise ("2.000" in German).
QString GroupedNumber(qint64 n);

// `fileName` among the program's files in the language in use ("trova_de.hlp" for
// "trova.hlp"), or `fileName` itself (AppFile) when there is none in that language.
QString LanguageFile(const QString& fileName);

}  // namespace app
