# SPDX-License-Identifier: GPL-3.0-or-later
# What the play scripts share; sourced after setting wid (the game window) and prefix.

# Photographs the game window, or the window given, as PREFIX-NAME.png.
shot() {  # name [window]
  import -window "${2:-$wid}" "$prefix-$1.png"
  echo "$prefix-$1.png"
}

# Keys pressed in the game window.
key() {  # key...
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key "$@"
}
