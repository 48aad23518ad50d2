#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Awari: against the computer (it goes first at "Difficult" by default), a few sowings clicked
# pit by pit until a capture shows in a score, photographed mid-sowing and after each answer,
# then a game for two players begun and stopped.
# Usage: Awari.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Clicks the middle of pit $1: pits 1..6 down the right column, 7..12 up the left one, each
# 81 x 33 pixels, rows 48 pixels apart from y = 32.
pit() {
  local x y
  if (($1 <= 6)); then
    x=280 y=$((32 + 48 * ($1 - 1)))
  else
    x=152 y=$((32 + 48 * (12 - $1)))
  fi
  xdotool mousemove --window "$wid" $((x + 40)) $((y + 16)) click 1
}

key alt+n
sleep 0.3
shot 1-dealt # the computer's opening: its bowl flashes, then it sows
sleep 4
shot 2-opened
# Your pits in turn from the top of the left column; an empty one is refused and the next
# tried. One seed in pit 12, or three in pit 11, always captures: the last seed falls opposite
# the pit just emptied.
pit 12
sleep 0.6
shot 3-sowing # the first seeds dropped
sleep 5
shot 4-answered
n=5
for p in 11 10 9 8 7 12 11 10 9; do
  pit "$p"
  sleep 6
  shot "$n-after-$p"
  n=$((n + 1))
done
key alt+s
sleep 0.3
shot "$n-stopped" # the captures so far stand
n=$((n + 1))

# Two players: Player 1 sows, then the game is stopped.
two_players "Awari Options"
key alt+n
sleep 0.5
pit 10
sleep 3
shot "$n-two-players"
key alt+s
sleep 0.3

# By keys alone, the same two players: Home goes to Player 1's sixth pit at the top of the
# left column, Down down the column and Right across to Player 2's; Enter sows. An empty pit
# is refused and the next one tried. Stop by its access key.
to_pit() { # pit, 1..6 down the right column, 7..12 up the left one
  key Home
  if (($1 <= 6)); then
    key Right
    for ((i = 1; i < $1; i++)); do key Down; done
  else
    for ((i = $1; i < 12; i++)); do key Down; done
  fi
}
key alt+n
sleep 0.5
n=20
for p in 12 1 11 2 10 3 9 4; do
  to_pit "$p"
  if ((n == 20)); then
    sleep 0.3
    shot "$n-cursor" # the cursor on Player 1's top pit
  fi
  key Return
  sleep 3
  n=$((n + 1))
done
shot "$n-by-keys"
key alt+s
sleep 0.3
shot "$((n + 1))-stopped-by-keys"
