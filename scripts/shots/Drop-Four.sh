#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drop Four: a move against the computer photographed as it falls, then a game for two
# players clicked to its end with the winning line on show.
# Usage: Drop-Four.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A click above the grid over a column: columns are 48 pixels wide from x = 8.
drop() {
  xdotool mousemove --window "$wid" $((8 + 48 * ($1 - 1) + 24)) 20 click 1
}

# Against the computer (the settings start at their defaults: you first, "Difficult").
key alt+n
sleep 0.5
drop 4
sleep 0.5
shot 1-added # the new piece above column 4
sleep 1.05
shot 2-falling # after a few rows of its fall
sleep 3.5
shot 3-answered # the piece and the computer's answer
key alt+s
sleep 0.3
shot 4-stopped

# Two players: Player 1 down column 1, Player 2 beside it.
two_players 'Drop Four Options'
key alt+n
sleep 0.5
for column in 1 2 1 2 1 2; do
  drop "$column"
  sleep 2.6
done
drop 1
sleep 2.6
shot 5-won # four down column 1 with the line over them
sleep 1.5
shot 6-over

# By keys alone: the same game for two, the cursor taken along the columns with the arrows
# and each piece dropped with Enter.
drop_by_keys() {
  key Home
  for ((i = 1; i < $1; i++)); do key Right; done
  key Return
}
key alt+n
sleep 0.5
for column in 1 2 1 2 1 2; do
  drop_by_keys "$column"
  sleep 2.6
done
key Home Right Right
sleep 0.3
shot 7-cursor # the cursor over column 3, Player 1 to move
key Left Left Return
sleep 2.6
shot 8-won-by-keys
