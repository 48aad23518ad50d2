#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Twister Puzzle: sixteen pieces at the easiest with the next pattern, scrambled, a few turns
# each way, the computer unscrambling with its blocks caught turning (three pictures a tick or
# two apart, so that most show a block part way round), and the pattern whole again.
# Usage: Twister-Puzzle.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

scramble() { click_tw 7747 4807; } # also "&Unscramble Puzzle"
ok() { click_tw 7747 4807; }
size() { click_tw 6560 $((2400 + 360 * ($1 + 1) + 120)); } # 0..3
easiest() { click_tw 8240 2880; }
next_pattern() { click_tw 7030 1567; }
# Presses mouse button $3 at the pivot below row $1 and right of column $2 of the sixteen:
# the puzzle's inside starts at (9, 33) and its pieces, 78 pixels each, 40 pixels further in.
turn_at() {
  xdotool mousemove --window "$wid" $((49 + 78 * $2)) $((73 + 78 * $1)) click "$3"
}

size 3
easiest
next_pattern
shot 1-setup
scramble
sleep 0.5
shot 2-scrambled
turn_at 2 2 1
sleep 0.5
turn_at 1 3 3
sleep 0.5
turn_at 3 1 1
sleep 0.5
shot 3-three-turns
scramble
sleep 0.35
shot 4-unscrambling-a
sleep 0.12
shot 5-unscrambling-b
sleep 0.12
shot 6-unscrambling-c
sleep 5
shot 7-solved
ok
sleep 0.3

# By keys alone: scrambled with Alt+S, the board taking the keys at once; the cursor taken
# round the pivots, Enter turning a block clockwise and Shift+Enter the other way; then Alt+U
# unscrambles it and Space presses OK.
key alt+s
sleep 0.5
key Home Right Down Return
sleep 0.6
key shift+Return
sleep 0.6
key End Return
sleep 0.6
key Up Left
sleep 0.3
shot 8-cursor # the cursor round the block of the middle pivot, three turns made
key alt+u
sleep 6
shot 9-solved-by-keys
key space # OK
sleep 0.5
shot 10-over
