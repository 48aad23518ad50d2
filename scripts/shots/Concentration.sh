#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Concentration: the options dialog set to one player and all 52 cards, then a game part-way
# through, with a few turns played and one card face up, and the game stopped.
# Usage: Concentration.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The middle of the card at table position $1 (1..52), in pixels: rows of thirteen across the
# window, each card (width - 240 twips) / 13 wide and 975 twips high, from (120, 120) twips.
click_card() {
  local width col row
  width=$(xwininfo -id "$wid" | sed -n 's/^ *Width: *//p')
  col=$((($1 - 1) % 13))
  row=$((($1 - 1) / 13))
  xdotool mousemove --window "$wid" \
    $(((120 + (2 * col + 1) * (width * 15 - 240) / 26) / 15)) \
    $(((120 + row * 975 + 487) / 15)) click 1
  sleep 0.3
}

key alt+o
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Concentration Options$' | head -1)
sleep 0.3
# "One Player" at 240,240 in its frame at 120,120; the spin's upper arrow at 1560,480 in the
# frame at 2760,120 (twips): eight steps of two from the 36 cards of a first start.
xdotool mousemove --window "$dialog" 30 28 click 1
for _ in $(seq 8); do
  xdotool mousemove --window "$dialog" 296 45 click 1
  sleep 0.1
done
shot 1-options "$dialog"
xdotool windowfocus --sync "$dialog"
xdotool key Return
sleep 0.3

key alt+n
sleep 0.5
shot 2-new-game
# Turns over pairs of neighbours; each second card shows for a second before the pair goes
# or turns back.
for p in 1 2 14 15 27 28 40 41 5 18; do
  click_card "$p"
done
sleep 1.3
click_card 31
sleep 0.3
shot 3-mid-game
key alt+s
sleep 0.5
shot 4-stopped

# By keys alone: a new game, the cursor taken over the cards with the arrows and pairs of
# neighbours turned with Enter and Space; one card left face up under the cursor, then Stop by
# its access key.
key alt+n
sleep 0.5
key Home Return Right space
sleep 1.3
key Down Return Right Return
sleep 1.3
key Down Down Left Return
sleep 0.3
shot 5-cursor # card 41 face up under the cursor
key alt+s
sleep 0.5
shot 6-stopped-by-keys
