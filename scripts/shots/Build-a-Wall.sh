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
# "Blocks to Add" (see play_counts_by_keys in lib.sh).
play_counts_by_keys 386
