# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154
# What the play scripts share; sourced with the window id in $wid and the path prefix in
# $prefix.

# Saves the window as PREFIX-NAME.png and prints the path.
shot() {
  import -window "$wid" "$prefix-$1.png"
  echo "$prefix-$1.png"
}

# Presses a key (such as alt+n) in the game window.
key() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key "$1"
}

# Chooses "Two Players" in the options dialog captioned $1 and closes it with OK.
two_players() {
  key alt+o
  local dialog
  dialog=$(timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  sleep 0.3
  # "Two Players": its frame at 120,120 and the button at 240,600 within it (twips).
  xdotool mousemove --window "$dialog" 30 52 click 1
  sleep 0.2
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Return
  sleep 0.5
}

# Clicks the middle of the cell at column $1, row $2 of a grid of 40-pixel cells whose top-left
# corner is at (8, 16), as in the two eight-by-eight boards.
click_cell() {
  xdotool mousemove --window "$wid" $((8 + 40 * ($1 - 1) + 20)) $((16 + 40 * ($2 - 1) + 20)) click 1
}
