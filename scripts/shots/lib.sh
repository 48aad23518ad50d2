# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154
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

# Clicks the game window at a place given in twips, as the window layouts are written.
click_tw() {  # x y
  xdotool mousemove --window "$wid" $(($1 / 15)) $(($2 / 15)) click 1
  sleep 0.3
}

# Waits until the game window has stood still for longer than the computer's pause: a move
# and its answer are done.
settle() {
  local before now
  before=$(import -window "$wid" png:- 2>/dev/null | md5sum)
  while sleep 1.6; do
    now=$(import -window "$wid" png:- 2>/dev/null | md5sum)
    [[ "$now" == "$before" ]] && return
    before=$now
  done
}
