#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Star Puzzle: "Star" stepped through by the computer to its end, with the hand caught on its
# way, then "Free Play" with a piece taken off and two jumps made by hand.
# Usage: Star-Puzzle.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The middle of hole 1..13 of the play board.
hole_x=(0 1800 720 1440 2160 2880 1080 1800 2520 720 1440 2160 2880 1800)
hole_y=(0 1440 2160 2160 2160 2160 2880 2880 2880 3600 3600 3600 3600 4320)
hole() {
  click_tw $((hole_x[$1] + 247)) $((hole_y[$1] + 247))
  sleep 0.6
}
control() { click_tw 3307 1147; }
next() { click_tw 4267 1147; }

click_tw 6100 5640 # "Star"
click_tw 3990 1140 # Computer Solve?
shot 1-star-chosen
control
shot 2-stepping
next
sleep 1.2
xdotool mousemove --window "$wid" $((4267 / 15)) $((1147 / 15)) click 1
sleep 0.25
shot 3-hand-on-its-way
sleep 1.5
for _ in 1 2 3; do
  next
  sleep 1.2
done
sleep 1
shot 4-solved
control

click_tw 7180 5880 # "Free Play"
click_tw 3990 1140 # Computer Solve? off again
control
hole 5
hole 3
hole 5
hole 10
hole 4
sleep 0.5
shot 5-free-play
control

# By keys alone: "Alone" chosen among the puzzle choices with the arrows, the computer's help
# turned off, GO pressed, and the puzzle solved with the cursor taken to each hole and Enter pressed there, then STOP.
# The way the arrows lead from the top hole to each hole.
to_hole=("" "" "Left" "Down" "Right Left" "Right" "Down Down" "Up Up" "Right Down" "Left Up"
  "Left Up Right" "Right Down Down" "Right Up" "Up")
hole_by_keys() {
  # shellcheck disable=SC2086
  key Home ${to_hole[$1]} Return
  sleep 0.6
}
key Tab Tab Tab # from GO, pressed last, past Help and Exit to the puzzle chosen: "Free Play"
key Left Left # "Points", then "Alone"
key Tab Tab space # past GO to "Computer Solve?", still ticked: the player solves it this time
key shift+Tab space # GO
sleep 0.5
hole_by_keys 1
key Down Down
sleep 0.3
shot 6-cursor # hole 1 picked, the cursor on hole 6 where it jumps to
key Return
sleep 0.6
for move in "2 10" "9 11" "13 8" "12 4" "5 3"; do
  read -r from to <<<"$move"
  hole_by_keys "$from"
  hole_by_keys "$to"
done
sleep 1
shot 7-solved-by-keys
key space # STOP
sleep 0.5
shot 8-stopped
