// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace app {
class frmMenu;
}

namespace trovalo {

// The whole program as a user starts it: the application, the real platform, the games and
// the menu, read from the folder the executable lies in. `started` is called once the menu
// has loaded, before the event loop runs. Returns the exit status when the menu has exited.
int runProgram(int& argc, char** argv, const std::function<void(app::frmMenu&)>& started = {});

}  // namespace trovalo
