#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Codebreaker: the options dialog, a game of three positions and three colours without repeats
# played by keys until the code is found (every order of the three colours in turn), then a
# game of four positions and six colours with a row erased and the game stopped.
# Usage: Codebreaker.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Options: clicks at the given places of the dialog (pixels), a photograph if named, then OK.
options() {
  local name=$1
  shift
  key alt+o
  local dialog
  dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Codebreaker Options$' | head -1)
  sleep 0.3
  for at in "$@"; do
    xdotool mousemove --window "$dialog" ${at/,/ } click 1
    sleep 0.1
  done
  [[ -n "$name" ]] && shot "$name" "$dialog"
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  sleep 0.3
}
# One guess by its letters; a wrong guess waits for its sound.
guess() {
  local letters=$1
  for ((i = 0; i < ${#letters}; i++)); do
    key "${letters:i:1}"
    sleep 0.15
  done
  sleep 1.2
}

# Three positions, cannot repeat, three colours; the places are those of the option buttons.
options 1-options 32,60 280,36 32,148
key alt+n
sleep 0.5
shot 2-new-game
for letters in ryb rby yrb ybr bry byr; do
  guess "$letters"
done
sleep 1.5
shot 3-solved

# Four positions, six colours, colours can repeat.
options "" 136,36 136,124 280,60
key alt+n
sleep 0.5
for letters in RRYY BBGG WWPP RYBG GBYR; do
  guess "$letters"
done
key w y
sleep 0.3
shot 4-half-row
key alt+e
sleep 0.3
key b
sleep 0.3
shot 5-erased
key alt+s
sleep 0.5
shot 6-stopped
