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
