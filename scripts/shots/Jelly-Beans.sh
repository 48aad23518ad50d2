#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Jelly Beans: a new game, a few beans taken by key, a bean caught in flight, then Stop.
# Usage: Jelly-Beans.sh WINDOW PREFIX
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
xdotool windowfocus --sync "$wid"
xdotool key alt+n
sleep 0.5
shot new-game
xdotool key 1
sleep 1.5
xdotool key 2
sleep 2.5
shot mid-game
# A bean takes about a second to leave; photograph it on its way.
xdotool key 1
sleep 0.35
shot in-flight
sleep 1.5
xdotool key alt+s
sleep 0.3
shot stopped

# By keys alone: a new game played to its end with the arrows and Enter on the counts of
# "Beans to Remove", End choosing the most a turn may take and Home one, by turns (near the end the
# most is more than is left, and is refused). Once the game is over the keys go to New Game,
# where Enter would start another: the keys stop when the Stop button reads Exit.
stop_face() { import -window "$wid" -crop 53x17+330+280 png:- 2>/dev/null | md5sum; }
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
