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

# A take-away game played to its end by keys alone: the cursor on the counts' buttons, End
# choosing the most a turn may have and Home one, by turns (near the end the most is more than
# is left, and is refused), photographed with the cursor on "2" and at the end. Once the game is
# over the keys go to New Game, where Enter would start another: the keys stop when the Stop
# button, whose left edge is at x = $1 pixels, reads Exit again.
play_counts_by_keys() {  # stop_button_x
  local playing turn
  stop_face() { import -window "$wid" -crop "53x17+$1+280" png:- 2>/dev/null | md5sum; }
  key alt+n
  settle # the computer may open the game
  playing=$(stop_face "$1")
  key Home Right
  sleep 0.3
  shot cursor
  key Return
  settle
  for ((turn = 0; turn < 40; turn++)); do
    [[ "$(stop_face "$1")" == "$playing" ]] || break
    if ((turn % 2 == 0)); then key End Return; else key Home Return; fi
    settle
  done
  shot over-by-keys
}
