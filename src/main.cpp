// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "program.h"

int main(int argc, char* argv[]) {
  // --help and --version need no display, and a mistyped option opens no window.
  if (const auto status = trovalo::AnswerCommandLine(argc, argv)) return *status;
  return trovalo::runProgram(argc, argv);
}
