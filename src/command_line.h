// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace trovalo {

// The answer to the options the program was started with, given before any window or display
// is opened: `--help` and `--version` print and end the program with status 0, anything else
// it does not know prints an error and ends it with status 2, and nothing comes back when the
// menu is to open. The toolkit's own options (-platform, -style, -session, ...) are let through.
std::optional<int> AnswerCommandLine(const QStringList& arguments, QTextStream& out,
                                     QTextStream& err);
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace trovalo
