#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Build a Wall: a new game, a few blocks added by key, then Stop.
# Usage: Build-a-Wall.sh WINDOW PREFIX
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
xdotool windowfocus --sync "$wid"
xdotool key alt+n
# Against the computer it may move first: a second and its chimes.
sleep 4
shot new-game
xdotool key 2
sleep 8
shot mid-game
xdotool key 1
sleep 6
shot later
xdotool key alt+s
sleep 0.3
shot stopped

# By keys alone: a new game played to its end with the arrows and Enter on the counts of
# "Blocks to Add", End choosing the most a turn may add and Home one, by turns (near the end the
# most is more than is left, and is refused). Once the game is over the keys go to New Game,
# where Enter would start another: the keys stop when the Stop button reads Exit.
stop_face() { import -window "$wid" -crop 53x17+386+280 png:- 2>/dev/null | md5sum; }
key alt+n
settle # the computer may open the game
playing=$(stop_face)
key Home Right
sleep 0.3
shot cursor # the cursor on "2" of the counts
key Return
settle
for ((turn = 0; turn < 40; turn++)); do
  [[ "$(stop_face)" == "$playing" ]] || break
  if ((turn % 2 == 0)); then key End Return; else key Home Return; fi
  settle
done
shot over-by-keys
