#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Acey Deucey: hands played until one is won, then the game stopped with a new high score.
# Usage: Acey-Deucey.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Places in pixels: the bet bar's right arrow, the middle card, the score box.
bet_up() { xdotool mousemove --window "$wid" 221 160 click 1; }
middle_card() { xdotool mousemove --window "$wid" 232 260 click 1; }
# How wide the digits in the score box are: three digits (100 or more) or two.
score_width() {
  import -window "$wid" png:- | convert png:- -crop 95x23+233+129 +repage -threshold 50% \
    -negate -trim -format '%w' info: 2>/dev/null
}

key alt+n
sleep 0.5
shot 1-new-game
# Each hand bets just enough that a win brings the score to 100 or more and a loss leaves it
# below, so the width of the score tells a win from a loss.
score=100
bet=0
for _ in $(seq 17); do
  want=$((100 - score > 1 ? 100 - score : 1))
  while ((bet < want)); do
    bet_up
    bet=$((bet + 1))
    sleep 0.05
  done
  sleep 0.2
  middle_card
  sleep 0.6
  if (($(score_width) >= 25)); then
    shot 2-won
    break
  fi
  score=$((score - bet))
  ((score > 0)) || break
  key alt+d
  sleep 0.4
done
key alt+s
sleep 0.6
shot 3-high-score
