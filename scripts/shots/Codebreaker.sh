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

# By keys alone, four positions and six colours as above: each peg put by taking the cursor to
# its colour box with the arrows and pressing Enter; one half row erased by Tab to Erase Guess
# and Space, Shift+Tab back to the colours; twenty rows, until the code is found or the rows are
# used up and the game is over.
peg_by_keys() { # colour letter: Red, Yellow, Blue, Green down the first column, White, Purple
  case $1 in
    r) key Home ;;
    y) key Home Down ;;
    b) key Home Down Down ;;
    g) key Home Down Down Down ;;
    w) key Home Right ;;
    p) key Home Right Down ;;
  esac
  key Return
  sleep 0.15
}
key alt+n
sleep 0.5
peg_by_keys w
peg_by_keys p
key Home Down Down
sleep 0.3
shot 7-cursor # two pegs put, the cursor on Blue
key Tab space # Erase Guess
sleep 0.3
key shift+Tab
for letters in rryy bbgg wwpp rybg gbyr yrgb bgry pwry ygwb rgbp \
  gyrb brgy wbgp ybrg grby rbyg yyrr ggbb pprr bbww; do
  for ((i = 0; i < ${#letters}; i++)); do peg_by_keys "${letters:i:1}"; done
  sleep 1.2
done
sleep 1.5
shot 8-over-by-keys
