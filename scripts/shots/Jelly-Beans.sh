#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Jelly Beans: a new game, a few beans taken by key, a bean caught in flight, then Stop.
# Usage: Jelly-Beans.sh WINDOW PREFIX
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
xdotool windowfocus --sync "$wid"
xdotool key alt+n
sleep 0.5
shot new-game
xdotool key 1
sleep 1.5
xdotool key 2
sleep 2.5
shot mid-game
# A bean takes about a second to leave; photograph it on its way.
xdotool key 1
sleep 0.35
shot in-flight
sleep 1.5
xdotool key alt+s
sleep 0.3
shot stopped

# By keys alone: a new game played to its end with the arrows and Enter on the counts of
# "Beans to Remove" (see play_counts_by_keys in lib.sh).
play_counts_by_keys 330
