// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

#include "app/game_table.h"
#include "games/game_list.h"

namespace trovalo {

namespace {

const QString kProgram = QStringLiteral("trovalo");

// Printed word for word by --help. The parser's own help text is never used, because -h and --help
// are plain options handled below.
const QString kHelp = QStringLiteral(
    "Usage: trovalo [OPTION]\n"
    "Fifteen strategy, memory and puzzle games for children.\n"
    "Without an option, opens the menu of the games.\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "  -v, --version     show the version and exit\n"
    "      --list-games  print the menu's game buttons (index|caption|left|top|width|height,\n"
    "                    in twips) for scripts that click them, and exit\n"
    "\n"
    "The options of the Qt toolkit, such as -platform and -style, are accepted too.\n"
    "See trovalo(6) for where the settings file and the pictures are kept.\n");

// The options the toolkit takes from the command line before the program sees it; the first
// group is followed by a value.
constexpr const char* kToolkitWithValue[] = {"platform",        "platformpluginpath",
                                             "platformtheme",   "plugin",
                                             "qwindowgeometry", "qwindowicon",
                                             "qwindowtitle",    "qmljsdebugger",
                                             "session",         "display",
                                             "geometry",        "style",
                                             "stylesheet",      "name",
                                             "title",           "visual"};
// Toolkit options that take no value.
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments, QTextStream& out,
                                     QTextStream& err) {
  // parse() only reports a failure and never ends the program itself, so every error goes through
  // refuse and gives status 2.
  QCommandLineParser parser;
  // The toolkit's options are words after a single dash, as in "-platform offscreen".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Given no description, because kHelp holds all the help text.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  // For scripts that click the menu's buttons: one line a button, and no window opened.
  const QCommandLineOption listGames(QStringLiteral("list-games"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(listGames);
  // Registered only so that the parser does not refuse them as unknown. Their values are never
  // read here.
  for (const char* name : kToolkitWithValue)
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
  for (const char* name : kToolkitFlags)
    parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

  // Writes the parser's or our own message after the program's name, then a hint, and gives status
  // 2.
  const auto refuse = [&](const QString& what) {
    err << kProgram << ": " << what << "\n"
        << "Try 'trovalo --help' for more information.\n";
    err.flush();
    return 2;
  };
  // Fails on an unknown option or on a toolkit option that lacks its value.
  if (!parser.parse(arguments)) return refuse(parser.errorText());
  // Only the first of several stray words is named in the message.
  if (!parser.positionalArguments().isEmpty())
    return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]));
  // When several options are given, help wins over --list-games, which wins over --version.
  if (parser.isSet(help)) {
    out << kHelp;
    out.flush();
    return 0;
  }
  if (parser.isSet(listGames)) {
    // The games are registered first, without any window being opened. GameButtonLines then gives
    // the lines that are printed.
    games::RegisterGames();
    for (const QString& line : app::GameButtonLines()) out << line << '\n';
    out.flush();
    return 0;
  }
  if (parser.isSet(version)) {
    out << kProgram << ' ' << TROVALO_VERSION << '\n';
    out.flush();
    return 0;
  }
  // No option to answer, so the caller goes on to open the menu.
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  QStringList arguments;
  // argv[0] stays in the list because the parser takes the first entry as the program's name.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QTextStream out(stdout), err(stderr);
  return AnswerCommandLine(arguments, out, err);
}

}  // namespace trovalo
