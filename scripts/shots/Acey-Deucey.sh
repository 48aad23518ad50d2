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

# By keys alone, a whole game: Tab to the bet, Page Up and the left arrow bring it to 5,
# Shift+Tab back to the middle card; Enter turns it and Enter on Deal New Cards deals, seventeen
# hands until the pack is out. Five points a hand can never use up the hundred.
key alt+n
sleep 0.5
key Tab Prior Left Left Left Left Left
sleep 0.2
shot 4-bet-by-keys # the focus ring on the bet bar
key shift+Tab
sleep 0.2
shot 5-cursor # the cursor on the middle card
for hand in $(seq 17); do
  key Return # turns the middle card
  sleep 0.8
  if ((hand < 17)); then
    key Return # Deal New Cards
    sleep 0.5
  fi
done
sleep 0.8
shot 6-over-by-keys
