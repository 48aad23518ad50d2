// SPDX-License-Identifier: GPL-3.0-or-later
// The program in other languages: every catalogue whole, the English untouched, and every
// translated text whole in the control that shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "app/app_path.h"
#include "app/language.h"
#include "app/preferences.h"
#include "games/memory/simon_best_dialog.h"
#include "support/game_window_fixture.h"
#include "support/qt_printers.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/text_fit.h"

namespace {

using testing_support::GameWindowTest;

// One text of a catalogue: where it is used, the English, which control shows it (the
// disambiguation, empty for texts no fixed control shows) and its translation.
struct Entry {
  QString context;
  QString source;
  QString control;
  QString note;  // what the developer told the translator
  QString translation;
  // A text that counts ("%n cards") has a form for each count its language tells apart.
  QStringList forms;
  bool finished = false;
};

// The text of the element the reader stands on; a character XML cannot hold stands as
// <byte value="xd"/>.
QString readText(QXmlStreamReader& xml, QStringList* forms = nullptr) {
  QString text;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::Characters:
        text += xml.text();
        break;
      case QXmlStreamReader::StartElement:
        if (xml.name() == QLatin1String("byte"))
          text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        else if (forms != nullptr && xml.name() == QLatin1String("numerusform"))
          *forms << readText(xml);
        break;
      case QXmlStreamReader::EndElement:
        if (xml.name() != QLatin1String("byte")) return text;
        break;
      default:
        break;
    }
  }
  return text;
}

std::vector<Entry> readCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Entry> entries;
  QString context;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) entries.push_back(entry);
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      entry = Entry{};
      entry.context = context;
    } else if (xml.name() == QLatin1String("source")) {
      entry.source = readText(xml);
    } else if (xml.name() == QLatin1String("comment")) {
      entry.control = readText(xml);
    } else if (xml.name() == QLatin1String("extracomment")) {
      entry.note = readText(xml);
    } else if (xml.name() == QLatin1String("translation")) {
      const QStringView type = xml.attributes().value(QLatin1String("type"));
      entry.finished = type.isEmpty();
      entry.translation = readText(xml, &entry.forms);
      if (entry.forms.isEmpty()) entry.forms << entry.translation;
      for (const QString& form : entry.forms) entry.finished = entry.finished && !form.isEmpty();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

QString catalogueFile(const char* code) {
  return QStringLiteral(TROVALO_TRANSLATIONS_DIR "/trovalo_%1.ts").arg(code);
}

std::span<const app::LanguageChoice> translated() {
  return app::Languages().subspan(1);
}

QString key(const Entry& e) {
  return e.context + QStringLiteral(" | ") + e.source + QStringLiteral(" | ") + e.control;
}

// The placeholders of a text, "%1" and so on, as a sorted list.
QStringList placeholders(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%L?[1-9n]"));
  QStringList found;
  for (auto it = marker.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.sort();
  return found;
}

// The access key a text marks with '&' ("E&xit": x), or nothing; "&&" is an ampersand.
QChar accessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

qsizetype accessKeyCount(const QString& text) {
  return text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&"));
}

TEST(Languages, TheDesktopsLanguageChoosesTheProgramsOrEnglish) {
  const struct {
    QStringList desktop;
    const char* expected;
  } cases[] = {
      {{"de-DE", "de", "en-US"}, "de"},
      {{"de-AT"}, "de"},
      {{"pt-BR"}, "pt_BR"},
      {{"pt-PT", "pt"}, "pt_BR"},
      {{"fr-CA", "en"}, "fr"},
      {{"nl-NL", "it-IT"}, "it"},
      {{"en-GB", "es"}, "en"},
      {{"C"}, "en"},
      {{"ja-JP"}, "en"},
      {{}, "en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::LanguageFor(c.desktop), QString::fromLatin1(c.expected))
        << c.desktop.join(',').toStdString();
}

TEST(Catalogues, EveryLanguageHoldsEveryTextOfTheProgramTranslated) {
  // The texts of the program as they stand in the sources now, gathered afresh.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fresh = dir.filePath("trovalo_fresh.ts");
  QProcess gather;
  gather.start(QStringLiteral(TROVALO_LUPDATE),
               {"-silent", "-locations", "none", "-source-language", "en", "-I",
                QStringLiteral(TROVALO_SOURCE_DIR "/src"),
                QStringLiteral(TROVALO_SOURCE_DIR "/src"), "-ts", fresh});
  ASSERT_TRUE(gather.waitForFinished(-1));
  ASSERT_EQ(gather.exitCode(), 0) << gather.readAllStandardError().toStdString();
  std::set<QString> texts;
  for (const Entry& e : readCatalogue(fresh)) texts.insert(key(e));
  ASSERT_GT(texts.size(), 100u);

  for (const app::LanguageChoice& language : translated()) {
    std::set<QString> held, unfinished;
    for (const Entry& e : readCatalogue(catalogueFile(language.code))) {
      held.insert(key(e));
      if (!e.finished) unfinished.insert(key(e));
    }
    // Each line names its language first, so a translator finds the lines of theirs.
    const QString code = QString::fromLatin1(language.code) + QStringLiteral(": ");
    QStringList missing, unused, open;
    for (const QString& t : texts)
      if (!held.contains(t)) missing << code + t;
    for (const QString& t : held) {
      if (!texts.contains(t)) unused << code + t;
      if (unfinished.contains(t)) open << code + t;
    }
    EXPECT_TRUE(missing.isEmpty())
        << language.code << ": not in the catalogue (scripts/update-translations, then "
        << "translate):\n"
        << missing.join('\n').toStdString();
    EXPECT_TRUE(unused.isEmpty()) << language.code << ": no longer in the program:\n"
                                  << unused.join('\n').toStdString();
    EXPECT_TRUE(open.isEmpty()) << language.code << ": not translated:\n"
                                << open.join('\n').toStdString();
  }
}

TEST(Catalogues, TranslationsKeepPlaceholdersAndAccessKeys) {
  for (const app::LanguageChoice& language : translated()) {
    for (const Entry& e : readCatalogue(catalogueFile(language.code))) {
      if (!e.finished) continue;
      for (const QString& form : e.forms) {
        const std::string where =
            std::string(language.code) + ": " + key(e).toStdString() + " -> " + form.toStdString();
        EXPECT_EQ(placeholders(form), placeholders(e.source)) << where;
        EXPECT_EQ(accessKeyCount(form), accessKeyCount(e.source)) << where;
      }
    }
  }
}

// The program in each language, window by window, with the translations at hand.
class TranslatedWindows : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    const QDir built(QStringLiteral(TROVALO_TEST_APP_DIR "translations"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("translations"));
    for (const QString& name : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(built.filePath(name), dir.filePath("translations/" + name)));
  }
  void TearDown() override {
    app::UseLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    GameWindowTest::TearDown();
  }

  void speak(const QString& code) {
    app::UseLanguage(code);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ASSERT_EQ(app::CurrentLanguage(), code);
  }

  // Calls `look` with the menu, then with every game window and its options dialog, each
  // made in the language in use.
  template <class Look>
  void everyWindow(Look look) {
    look(static_cast<QWidget*>(menu.get()));
    for (const app::GameEntry* game : app::Games()) {
      app::GameWindow* window = open(*game);
      ASSERT_NE(window, nullptr) << game->windowName;
      look(static_cast<QWidget*>(window));
      if (QDialog* options = window->optionsDialog()) look(static_cast<QWidget*>(options));
      leave();
    }
    // Simon Says asks for a name after a best score.
    games::frmBest best(9, menu.get());
    look(static_cast<QWidget*>(&best));
  }
};

// What a control shows now, or nothing for one that shows no words.
QString shownText(const QWidget* w) {
  if (const auto* label = qobject_cast<const ui::Label*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
  return {};
}

// The controls of `window` that a catalogue entry names: the control itself, or every member
// of a control array ("lblPlayer" for lblPlayer0, lblPlayer1...).
QList<QWidget*> controlsNamed(QWidget* window, const QString& name) {
  QList<QWidget*> found;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window->window()) continue;
    const QString n = w->objectName();
    if (n == name) {
      found << w;
      continue;
    }
    if (!n.startsWith(name) || n.size() == name.size()) continue;
    bool digits = true;
    for (QChar c : QStringView(n).mid(name.size())) digits = digits && c.isDigit();
    if (digits) found << w;
  }
  return found;
}

// A text as it shows, its placeholders holding the widest value they are given in play: two
// digits, or the widest capital where the translator is told a placeholder is a letter.
QString asShown(QString text, const QString& note = {}) {
  static const QRegularExpression marker(QStringLiteral("%L?[1-9n]"));
  const bool letter = note.contains(QLatin1String("is a letter"));
  return text.replace(marker, letter ? QStringLiteral("W") : QStringLiteral("88"));
}

TEST_F(TranslatedWindows, EveryTranslatedTextFitsTheControlThatShowsIt) {
  std::map<QString, std::vector<Entry>> byLanguage;
  for (const app::LanguageChoice& language : translated())
    byLanguage[QString::fromLatin1(language.code)] = readCatalogue(catalogueFile(language.code));
  QStringList overflows, unplaced;
  for (const auto& [code, entries] : byLanguage) {
    speak(code);
    std::set<const Entry*> placed;
    everyWindow([&](QWidget* window) {
      for (const Entry& e : entries) {
        // The games' captions show on the menu's buttons.
        const bool caption = e.context == QLatin1String("app::GameEntry");
        if ((e.control.isEmpty() && !caption) || !e.finished) continue;
        QList<QWidget*> controls;
        if (caption) {
          if (window == menu.get()) controls = controlsNamed(window, QStringLiteral("cmdChoice"));
        } else {
          // The context is the window's class, or that of a part of it drawn by its own class.
          for (QWidget* part : QList<QWidget*>{window} + window->findChildren<QWidget*>())
            if (part->window() == window && part->inherits(e.context.toLatin1()))
              controls += controlsNamed(part, e.control);
        }
        if (controls.isEmpty()) continue;
        placed.insert(&e);
        for (const QString& form : e.forms) {
          // Of a control array, the member that shows the text now is the one it is made for;
          // a text no member shows yet must fit one of them.
          // What fills its placeholders then is what a player sees.
          QStringList pieces = form.split(QRegularExpression(QStringLiteral("%L?[1-9n]")));
          for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
          const QRegularExpression filled(
              QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".+"))),
              QRegularExpression::DotMatchesEverythingOption);
          QList<QWidget*> showing;
          for (QWidget* control : controls)
            if (filled.match(shownText(control)).hasMatch()) showing << control;
          const QList<QWidget*> candidates = showing.isEmpty() ? controls : showing;
          bool fits = false;
          for (const QWidget* control : candidates)
            fits = fits || ui::textFits(control, showing.isEmpty() ? asShown(form, e.note)
                                                                   : shownText(control));
          if (fits) continue;
          const QWidget* control = candidates.constFirst();
          overflows << QStringLiteral("%1 %2: \"%3\" in %4 (%5x%6), for \"%7\"")
                           .arg(code, e.context, asShown(form, e.note), control->objectName())
                           .arg(control->width())
                           .arg(control->height())
                           .arg(e.source);
        }
      }
      // Whatever a window shows as it opens fits too, named in a catalogue or not, and a
      // control that takes the width its words need stays inside its frame.
      for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString text = shownText(w);
        if (text.isEmpty() || w->window() != window || !w->isVisibleTo(window)) continue;
        if (!ui::textFits(w, text))
          overflows << QStringLiteral("%1 %2: \"%3\" in %4 (%5x%6) as the window opens")
                           .arg(code, window->objectName(), text, w->objectName())
                           .arg(w->width())
                           .arg(w->height());
        if (!w->parentWidget()->rect().contains(w->geometry()))
          overflows << QStringLiteral("%1 %2: \"%3\" in %4 runs out of %5 (%6 wide)")
                           .arg(code, window->objectName(), text, w->objectName(),
                                w->parentWidget()->objectName())
                           .arg(w->parentWidget()->width());
        // Option buttons side by side: the words of one that takes the width they need must
        // end before the next button begins.
        const auto* option = qobject_cast<const QRadioButton*>(w);
        if (option == nullptr) continue;
        QStyleOptionButton look;
        look.initFrom(option);
        look.text = text;
        const int wordsEnd =
            w->x() +
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option).left() +
            QFontMetrics(option->font()).size(Qt::TextShowMnemonic, text).width();
        for (const QRadioButton* other :
             w->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
          if (other != w && other->isVisibleTo(window) && other->x() > w->x() &&
              other->x() < wordsEnd &&
              other->geometry().intersected(w->geometry()).height() >
                  std::min(w->height(), other->height()) / 2)
            overflows << QStringLiteral("%1 %2: \"%3\" in %4 runs into %5")
                             .arg(code, window->objectName(), text, w->objectName(),
                                  other->objectName());
      }
    });
    for (const Entry& e : entries)
      if (!e.control.isEmpty() && e.finished && !placed.contains(&e))
        unplaced << code + QStringLiteral(" ") + key(e);
  }
  EXPECT_TRUE(overflows.isEmpty()) << "Shorten the translation, never the window:\n"
                                   << overflows.join('\n').toStdString();
  EXPECT_TRUE(unplaced.isEmpty()) << "No control of that name in that class's windows:\n"
                                  << unplaced.join('\n').toStdString();
}

TEST_F(TranslatedWindows, NoTwoControlsOfAWindowShareAnAccessKey) {
  QStringList clashes;
  std::vector<QString> codes{QStringLiteral("en")};
  for (const app::LanguageChoice& language : translated())
    codes.push_back(QString::fromLatin1(language.code));
  for (const QString& code : codes) {
    speak(code);
    everyWindow([&](QWidget* window) {
      // What shows as the window opens: a button that shows only later, when the others
      // cannot be pressed, may share a key with them.
      std::map<QChar, QString> keys;
      for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window)) continue;
        const QChar letter = accessKey(shownText(w));
        if (letter.isNull()) continue;
        const auto [at, added] = keys.emplace(letter, shownText(w));
        if (!added)
          clashes << QStringLiteral("%1 %2: \"%3\" and \"%4\"")
                         .arg(code, window->objectName(), at->second, shownText(w));
      }
    });
  }
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
}

TEST_F(TranslatedWindows, TheMenuSpeaksTheChosenLanguageAtOnceAndGamesOpenInIt) {
  QAction* german = menu->findChild<QAction*>("actLanguage_de");
  ASSERT_NE(german, nullptr);
  german->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(app::Preferences.Language, "de");
  EXPECT_EQ(menu->cmdChoice[0]->text(), app::GameCaption(*app::Games()[0]));
  EXPECT_NE(menu->cmdChoice[0]->text(), QString::fromUtf8(app::Games()[0]->caption));
  app::GameWindow* window = open(*app::Games()[0]);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), menu->cmdChoice[0]->text());
  EXPECT_NE(window->cmdExit->text(), QStringLiteral("E&xit"));
  EXPECT_EQ(app::GroupedNumber(2000), QStringLiteral("2.000"));
  leave();

  // Back to English: every word as it was.
  menu->findChild<QAction*>("actLanguage_en")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(menu->cmdChoice[0]->text(), QString::fromUtf8(app::Games()[0]->caption));
  EXPECT_EQ(menu->windowTitle(), QStringLiteral("Trovalo, Version 5.0"));
  window = open(*app::Games()[0]);
  EXPECT_EQ(window->cmdExit->text(), QStringLiteral("E&xit"));
}

TEST_F(TranslatedWindows, TheHelpOpensInTheChosenLanguageOrElseInEnglish) {
  for (const char* name : {"trova.hlp", "trova_de.hlp"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* language;
    const char* help;
  } cases[] = {{"de", "trova_de.hlp"}, {"fr", "trova.hlp"}, {"en", "trova.hlp"}};
  for (const auto& c : cases) {
    menu->findChild<QAction*>(QStringLiteral("actLanguage_") + c.language)->trigger();
    EXPECT_EQ(QFileInfo(fake.helpFile).fileName(), c.help) << c.language;
  }
}

TEST(Languages, NumbersAreGroupedAsTheLanguageGroupsThem) {
  EXPECT_EQ(app::GroupedNumber(2000), QStringLiteral("2,000"));
  EXPECT_EQ(app::GroupedNumber(-27200), QStringLiteral("-27,200"));
  EXPECT_EQ(app::GroupedNumber(999), QStringLiteral("999"));
}

}  // namespace

namespace {

TEST(DesktopFiles, TheMenuEntryAndTheStoreTextSpeakEveryLanguage) {
  QFile entry(QStringLiteral(TROVALO_SOURCE_DIR "/data/io.github.trovalo.Trovalo.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QString desktop = QString::fromUtf8(entry.readAll());
  QFile info(QStringLiteral(TROVALO_SOURCE_DIR "/data/io.github.trovalo.Trovalo.metainfo.xml.in"));
  ASSERT_TRUE(info.open(QIODevice::ReadOnly));
  // How many of each translated element the store's text has, by language: a translation
  // stands beside its English as the same element with xml:lang.
  QXmlStreamReader xml(&info);
  std::map<std::pair<QString, QString>, int> counts;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    if (QStringList{"summary", "p", "li", "caption"}.contains(name)) {
      const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
      ++counts[{name, lang.isEmpty() ? QStringLiteral("en") : lang}];
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  for (const app::LanguageChoice& language : translated()) {
    const QString code = QString::fromLatin1(language.code);
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
      const QRegularExpression line(QStringLiteral("^%1\\[%2\\]=.+$")
                                        .arg(QLatin1String(key), QRegularExpression::escape(code)),
                                    QRegularExpression::MultilineOption);
      EXPECT_TRUE(line.match(desktop).hasMatch()) << key << "[" << language.code << "]";
    }
  }
  for (const app::LanguageChoice& language : translated()) {
    for (const char* name : {"summary", "p", "li", "caption"}) {
      const int translatedCount = counts[{name, QString::fromLatin1(language.code)}];
      EXPECT_EQ(translatedCount, (counts[{name, "en"}])) << name << " in " << language.code;
    }
  }
}

}  // namespace
