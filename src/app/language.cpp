// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/app_path.h"

namespace app {

namespace {

// Order decides ties in LanguageFor: the first entry whose code or base language matches wins, so
// "pt" finds pt_BR through its base.
constexpr LanguageChoice kLanguages[] = {{"en", "English"},  {"es", "Español"},
                                         {"fr", "Français"}, {"de", "Deutsch"},
                                         {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"}};

// "en" here means no catalogue is installed; UseLanguage compares against it to skip work when
// nothing changes.
QString current = QStringLiteral("en");
// The program's own words, and the toolkit's for the parts it draws itself (a text field's
// context menu, a message box's button).
std::unique_ptr<QTranslator> ownWords;
std::unique_ptr<QTranslator> toolkitWords;

bool isLanguage(const QString& code) {
  for (const LanguageChoice& l : kLanguages)
    if (code == QLatin1String(l.code)) return true;
  return false;
}

void dropTranslators() {
  // Each translator is removed from the application before it is deleted, so the application never
  // keeps a pointer to a freed one.
  if (ownWords) QCoreApplication::removeTranslator(ownWords.get());
  if (toolkitWords) QCoreApplication::removeTranslator(toolkitWords.get());
  ownWords.reset();
  toolkitWords.reset();
}

}  // namespace

std::span<const LanguageChoice> Languages() {
  return kLanguages;
}

QString LanguageFor(const QStringList& uiLanguages) {
  for (QString wanted : uiLanguages) {
    // Example: "de-AT" becomes "de_AT", base "de"; no code equals it, but the base of "de" does,
    // so "de" is returned.
    wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString base = wanted.section(QLatin1Char('_'), 0, 0).toLower();
    // The C locale's "C" counts as English, and English ends the search before later, less
    // preferred languages.
    if (base == QLatin1String("en") || base == QLatin1String("c")) return QStringLiteral("en");
    for (const LanguageChoice& l : kLanguages) {
      const QString code = QString::fromLatin1(l.code);
      if (wanted.compare(code, Qt::CaseInsensitive) == 0 ||
          code.section(QLatin1Char('_'), 0, 0) == base)
        return code;
    }
  }
  return QStringLiteral("en");
}

void UseLanguage(const QString& code) {
  const QString chosen = isLanguage(code) ? code : LanguageFor(QLocale::system().uiLanguages());
  if (chosen == current) return;
  dropTranslators();
  // Reset first, so a catalogue that fails to load leaves current as "en", matching the state with
  // no translators installed.
  current = QStringLiteral("en");
  if (chosen != QLatin1String("en")) {
    auto words = std::make_unique<QTranslator>();
    if (words->load(DataPath() + QStringLiteral("translations/trovalo_") + chosen +
                    QStringLiteral(".qm"))) {
      QCoreApplication::installTranslator(words.get());
      ownWords = std::move(words);
      current = chosen;
      auto toolkit = std::make_unique<QTranslator>();
      // The toolkit's catalogue is optional: without it the program's own words still load and the
      // language stays chosen.
      if (toolkit->load(QStringLiteral("qtbase_") + chosen,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        toolkitWords = std::move(toolkit);
      }
    }
  }
  // The default locale follows current, so numbers and dates match the words actually installed.
  QLocale::setDefault(current == QLatin1String("en")
                          ? QLocale(QLocale::English, QLocale::UnitedStates)
                          : QLocale(current));
}

QString CurrentLanguage() {
  return current;
}

QLocale CurrentLocale() {
  return current == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                        : QLocale(current);
}

QString GroupedNumber(qint64 n) {
  return CurrentLocale().toString(n);
}

QString LanguageFile(const QString& fileName) {
  if (current != QLatin1String("en")) {
    const QFileInfo info(fileName);
    // baseName ends at the first dot and completeSuffix is everything after it: "trova.hlp" with
    // "de" gives "trova_de.hlp".
    const QString suffix = info.completeSuffix();
    const QString name = info.baseName() + QLatin1Char('_') + current +
                         (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    const QString found = AppFile(name);
    if (QFileInfo::exists(found)) return found;
  }
  return AppFile(fileName);
}

}  // namespace app
