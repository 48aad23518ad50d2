#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reverse: a move against the computer and its answer, then a game for two players clicked to
# its end, the second side's discs all turned, with the final board on show.
# Usage: Reverse.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Against the computer (the settings start at their defaults: you first, "Difficult").
key alt+n
sleep 2
click_cell 4 3
sleep 0.3
shot 1-placed # your disc, the enclosed one turned
sleep 1.5
shot 2-computer # the computer's disc, before its line turns
sleep 1.5
shot 3-answered
key alt+s
sleep 0.3
shot 4-stopped # the leader named

# Two players: Player 1 encloses, Player 2 touches its last disc, Player 1 turns both.
two_players "Reverse Options"
key alt+n
sleep 2
for move in "4 3" "6 6" "7 7"; do # column, row
  # shellcheck disable=SC2086
  click_cell $move
  sleep 0.8
done
sleep 1
shot 5-over # the final board: every disc red

# By keys alone: a new game for two, the cursor taken to each cell with Home and the arrows
# and the disc put down with Enter or Space; Pass reached by Tab and pressed with Space, then
# back to the board with Shift+Tab.
disc_by_keys() { # column row
  key Home
  for ((i = 1; i < $2; i++)); do key Down; done
  for ((i = 1; i < $1; i++)); do key Right; done
  key "${3:-Return}"
}
key alt+n
sleep 2
disc_by_keys 4 3
sleep 0.8
key Tab
sleep 0.3
shot 6-pass-focused # Player 2 to move, Pass ringed
key space
sleep 0.5
key shift+Tab Home Down Down Right Right Right Right Right
sleep 0.3
shot 7-cursor # the cursor on row 3, column 6, Player 1 to move again
key space
sleep 0.8
disc_by_keys 6 6
sleep 0.8
disc_by_keys 7 7
sleep 1
shot 8-over-by-keys
