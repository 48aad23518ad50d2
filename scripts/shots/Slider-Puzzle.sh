#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Slider Puzzle: numbers on nine pieces scrambled, played a little and unscrambled whole; the
# same with letters on sixteen; then the list of pictures, and a picture cut into sixteen,
# scrambled, played and made whole.
# Usage: Slider-Puzzle.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

scramble() { click_tw 2347 5287; } # also "&Unscramble Puzzle"
ok() { click_tw 2407 5287; }
size() { click_tw 5400 $((2280 + 360 * ($1 + 1) + 120)); } # 0..3
easiest() { click_tw 7200 2760; }
type_of() { # 0 Numbers, 1 Letters, 2 Picture
  local left=(120 1440 2520)
  click_tw $((4800 + ${left[$1]} + 200)) 1800
}
# Clicks every piece of a grid of $1 columns and rows, each $2 twips, from the last to the
# first: those beside the hole slide, the others say "uh-oh".
play_some() {
  local n=$1 step=$2 p
  for ((p = n * n; p >= 1; p--)); do
    click_tw $((360 + ((p - 1) % n) * step + step / 2)) $((720 + ((p - 1) / n) * step + step / 2))
  done
  sleep 0.5
}
# The screen around the window, so that a list dropped from it shows too.
shot_screen() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 160))+$((X - 20))+$((Y - 20))" \
    "$prefix-$1.png" && echo "$prefix-$1.png"
}

easiest
type_of 0
size 1
scramble
sleep 0.5
shot 1-numbers-scrambled
play_some 3 1285
shot 2-numbers-mid-play
scramble
sleep 4
shot 3-numbers-whole
ok

type_of 1
size 3
scramble
sleep 0.5
shot 4-letters-scrambled
play_some 4 964
shot 5-letters-mid-play
scramble
sleep 4
shot 6-letters-whole
ok

type_of 2
click_tw 7100 1050 # the list of pictures
sleep 0.5
shot_screen 7-picture-list
key Down Return
sleep 0.5
shot 8-picture-chosen
scramble
sleep 0.5
shot 9-picture-scrambled
play_some 4 964
shot 10-picture-mid-play
scramble
sleep 4
shot 11-picture-whole
ok

# By keys alone: the same picture scrambled with Alt+S, the board taking the keys at once;
# the pieces round the cursor tried with Enter (those beside the hole slide, the others say
# "uh-oh"), then Alt+U unscrambles it whole and Space presses OK.
key alt+s
sleep 0.5
for step in Home Right Down Left Down Right Right Up End Left Up; do
  key "$step" Return
  sleep 0.3
done
key Left # off the hole that the last piece left
sleep 0.3
shot 12-cursor # the cursor on a piece of the picture, a few moves made
key alt+u
sleep 5
shot 13-whole-by-keys
key space # OK
sleep 0.5
shot 14-over
