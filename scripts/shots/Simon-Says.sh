#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Simon Says: nine boxes of colours, of shapes and of pictures, a box flashing, then two boxes
# played until a pattern is repeated and the best-score dialog asks for a name.
# Usage: Simon-Says.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Options: the kind of items (0 colours, 1 shapes, 2 pictures), then spin clicks ("up" or
# "down", each several times), then OK.
options() {
  local kind=$1 direction=$2 times=$3
  key alt+o
  local dialog
  dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Simon Says Options$' | head -1)
  # The option buttons at 240,240 / 600 / 960 in the frame at 120,120 (twips).
  xdotool mousemove --window "$dialog" 30 $((32 + 24 * kind)) click 1
  # The spin button at 1320,600 in the frame at 2400,120: its upper and lower halves.
  local y=54
  [[ $direction == down ]] && y=66
  for _ in $(seq "$times"); do
    xdotool mousemove --window "$dialog" 256 "$y" click 1
    sleep 0.05
  done
  if [[ $kind == 0 && $direction == up ]]; then shot options "$dialog"; fi
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  sleep 0.3
}

for kind in 0 1 2; do
  options "$kind" up 2
  key alt+n
  sleep 0.5
  shot "$kind-$(echo colours shapes pictures | cut -d' ' -f$((kind + 1)))"
  if [[ $kind == 1 ]]; then
    key Return # See Pattern: a box flashes for as long as its sound plays
    sleep 0.1
    shot 1-flash
    sleep 1.5
    shot 1-repeat
  fi
  key alt+s
  sleep 0.5
done

# Two boxes: box 1 is right half the time; a repeated pattern and Stop give a best score.
options 0 down 7
for _ in $(seq 12); do
  key alt+n
  sleep 0.3
  key Return
  sleep 1.5
  xdotool mousemove --window "$wid" 68 68 click 1
  sleep 3.5
  key alt+s
  if best=$(timeout 4 xdotool search --sync --onlyvisible --name '^Simon Says Best Score$' |
    head -1) && [[ -n "$best" ]]; then
    xdotool windowfocus --sync "$best"
    xdotool type --delay 50 "Ann Lee"
    sleep 0.3
    shot 3-best-name "$best"
    xdotool key Return
    sleep 0.5
    shot 4-bests
    break
  fi
done

# By keys alone, two boxes: Enter shows the pattern, the digit 1 or Enter with the cursor on
# box 1 presses that box, every time, until the pattern asks for box 2 and the game is over,
# or three rounds are played and Stop ends it. After each press there is time for a wrong one
# to replay the pattern and end the game, so no key goes on to a best-score dialog.
best_by_keys() {
  local best
  if best=$(timeout 2 xdotool search --onlyvisible --name '^Simon Says Best Score$' | head -1) &&
    [[ -n "$best" ]]; then
    xdotool windowfocus --sync "$best"
    xdotool type --delay 50 "Kay"
    xdotool key Return
    sleep 0.5
    return 0
  fi
  return 1
}
key alt+n
sleep 0.5
key Right
sleep 0.2
shot 5-cursor # the cursor on box 2
key Left
over=
for round in 1 2 3; do
  key Return # See Pattern; after the end of a game, nothing
  sleep "$round"
  for ((i = 1; i <= round; i++)); do
    if ((i % 2)); then key 1; else key Return; fi
    sleep $((3 + round))
    if best_by_keys; then
      over=1
      break
    fi
  done
  [[ -n "$over" ]] && break
done
[[ -n "$over" ]] || { key alt+s && sleep 1 && best_by_keys; } || true
sleep 0.5
shot 6-over-by-keys
