#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peg Puzzle: "Border" chosen and played by clicks to its end, which stops the run by itself.
# Usage: Peg-Puzzle.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The middle of hole rc of the play board: row r from the bottom, column c from the left.
hole() {
  local r=$(($1 / 10)) c=$(($1 % 10))
  click_tw $((360 + (c - 1) * 600 + 247)) $((4680 - (r - 1) * 600 + 247))
  sleep 0.6
}
jump() {
  hole "$1"
  hole "$2"
}

click_tw 8020 6120 # "Border"
shot 1-border-chosen
click_tw 4147 1387 # GO
jump 24 44
jump 54 34
jump 74 54
shot 2-three-jumps
jump 42 44
jump 44 64
jump 46 44
jump 34 54
jump 54 74
sleep 2
shot 3-solved

# By keys alone: GO pressed again (it kept the focus) and "Border" solved once more with the
# cursor taken to each hole and Enter pressed there; solving it stops the run.
# The cursor goes to the top row's left hole, down to row r, then along to column c.
hole_by_keys() {
  local r=$(($1 / 10)) c=$(($1 % 10)) keys=(Home)
  for ((i = r; i < 7; i++)); do keys+=(Down); done
  for ((i = 3; i < c; i++)); do keys+=(Right); done
  for ((i = c; i < 3; i++)); do keys+=(Left); done
  key "${keys[@]}"
  sleep 0.1
  key Return
  sleep 0.6
}
key space # GO
sleep 0.5
hole_by_keys 24
key Up
sleep 0.3
shot 4-cursor # peg 24 picked, the cursor on the peg it jumps over
key Up Return
sleep 0.6
for move in "54 34" "74 54" "42 44" "44 64" "46 44" "34 54" "54 74"; do
  read -r from to <<<"$move"
  hole_by_keys "$from"
  hole_by_keys "$to"
done
sleep 2
shot 5-solved-by-keys
