#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Row of Five: the computer's opening and its answer to a disc, then a game for two players
# clicked to five in a row with the winning line on show.
# Usage: Row-of-Five.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2

shot() {
  import -window "$wid" "$prefix-$1.png"
  echo "$prefix-$1.png"
}
# A click in the middle of the cell at column $1, row $2: cells are 40 pixels from (8, 16).
cell() {
  xdotool mousemove --window "$wid" $((8 + 40 * ($1 - 1) + 20)) $((16 + 40 * ($2 - 1) + 20)) click 1
}
key() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key "$1"
}

# Against the computer (the settings start at their defaults: the computer first, "Difficult").
key alt+n
sleep 2.5
cell 4 4
sleep 2.5
shot 1-answered # its opening, your disc and its answer
key alt+s
sleep 0.3

# Two players: Player 1 along row 2, Player 2 apart on the bottom row.
key alt+o
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Row of Five Options$' | head -1)
sleep 0.3
# "Two Players": its frame at 120,120 and the button at 240,600 within it (twips).
xdotool mousemove --window "$dialog" 30 52 click 1
sleep 0.2
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Return
sleep 0.5
key alt+n
sleep 0.5
for move in "2 2" "2 8" "3 2" "4 8" "4 2" "6 8" "5 2" "8 8"; do
  # shellcheck disable=SC2086
  cell $move
  sleep 0.8
done
cell 6 2
sleep 0.8
shot 2-won # five on row 2 with the line over them
sleep 1.5
shot 3-over
