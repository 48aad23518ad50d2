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
