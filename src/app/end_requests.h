// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

class frmMenu;

// Ends the program as the menu's Exit does (the settings saved, then the end) when it is
// asked to from outside: SIGTERM or SIGHUP, which a desktop session sends at logout, or the
// session manager's quit. The session's request to save is answered by saving at once. A
// second signal while the first is being answered ends the program without waiting.
void ExitOnEndRequests(frmMenu& menu);

}  // namespace app
