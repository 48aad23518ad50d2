#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Row of Five: the computer's opening and its answer to a disc, then a game for two players
# clicked to five in a row with the winning line on show.
# Usage: Row-of-Five.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Against the computer (the settings start at their defaults: the computer first, "Difficult").
key alt+n
sleep 2.5
click_cell 4 4
sleep 2.5
shot 1-answered # its opening, your disc and its answer
key alt+s
sleep 0.3

# Two players: Player 1 along row 2, Player 2 apart on the bottom row.
two_players "Row of Five Options"
key alt+n
sleep 0.5
for move in "2 2" "2 8" "3 2" "4 8" "4 2" "6 8" "5 2" "8 8"; do
  # shellcheck disable=SC2086
  click_cell $move
  sleep 0.8
done
click_cell 6 2
sleep 0.8
shot 2-won # five on row 2 with the line over them
sleep 1.5
shot 3-over

# By keys alone: the same game for two, the cursor taken to each cell with Home and the
# arrows and the disc put down with Enter; Player 1 along row 4, Player 2 on row 7.
disc_by_keys() { # column row
  key Home
  for ((i = 1; i < $2; i++)); do key Down; done
  for ((i = 1; i < $1; i++)); do key Right; done
  key Return
}
key alt+n
sleep 0.5
for move in "2 4" "1 7" "3 4" "3 7" "4 4" "5 7" "5 4" "7 7"; do
  # shellcheck disable=SC2086
  disc_by_keys $move
  sleep 0.8
done
key Home Down Down Down Right Right Right Right Right
sleep 0.3
shot 4-cursor # the cursor on row 4, column 6, Player 1 to move
key Return
sleep 0.8
shot 5-won-by-keys
