#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reverse: a move against the computer and its answer, then a game for two players clicked to
# its end, the second side's discs all turned, with the final board on show.
# Usage: Reverse.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2

shot() {
  import -window "$wid" "$prefix-$1.png"
  echo "$prefix-$1.png"
}
# A click in the middle of the cell at row $1, column $2: cells are 40 pixels from (8, 16).
cell() {
  xdotool mousemove --window "$wid" $((8 + 40 * ($2 - 1) + 20)) $((16 + 40 * ($1 - 1) + 20)) click 1
}
key() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key "$1"
}

# Against the computer (the settings start at their defaults: you first, "Difficult").
key alt+n
sleep 2
cell 3 4
sleep 0.3
shot 1-placed # your disc, the enclosed one turned
sleep 1.5
shot 2-computer # the computer's disc, before its line turns
sleep 1.5
shot 3-answered
key alt+s
sleep 0.3
shot 4-stopped # the leader named

# Two players: Player 1 encloses, Player 2 touches its last disc, Player 1 turns both.
key alt+o
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Reverse Options$' | head -1)
sleep 0.3
xdotool mousemove --window "$dialog" 30 52 click 1
sleep 0.2
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Return
sleep 0.5
key alt+n
sleep 2
for move in "3 4" "6 6" "7 7"; do
  # shellcheck disable=SC2086
  cell $move
  sleep 0.8
done
sleep 1
shot 5-over # the final board: every disc red
