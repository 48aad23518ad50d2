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
# "Blocks to Add"; End chooses the most a turn may add, Home one. Once the game is over the
# keys go to New Game, where Enter, Home and End do nothing.
key alt+n
sleep 5 # the computer may open the game
key Home Right
sleep 0.3
shot cursor # the cursor on "2" of the blocks to add
key Return
sleep 8
for _ in 1 2 3 4; do
  key End Return
  sleep 9
done
# Near the end the most is more than is left, and is refused: one at a time to the last.
for _ in 1 2 3 4 5 6 7 8; do
  key Home Return
  sleep 3
done
shot over-by-keys
