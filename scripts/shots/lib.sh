# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the play scripts share; sourced after setting wid (the game window) and prefix.
# shellcheck source-path=SCRIPTDIR source=photograph.sh
. "$(dirname "${BASH_SOURCE[0]}")/photograph.sh"

# Photographs the game window, or the window given, as PREFIX-NAME.png, once it is on show.
shot() {  # name [window]
  photograph "${2:-$wid}" "$prefix-$1.png"
}

# Keys pressed in the game window.
key() {  # key...
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key "$@"
}
