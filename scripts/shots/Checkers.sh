#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checkers: you first against the "Easiest" computer, moving men forward until one of yours
# can take; the capture, the "Jump Again?" question and its answer, then a step of the
# computer's move with its squares blinking. The board is read from the photographs, since
# the computer's moves are drawn at random.
# Usage: Checkers.sh WINDOW PREFIX (see README.md)
set -euo pipefail
wid=$1
prefix=$2

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

board=$(mktemp --suffix=.png)
trap 'rm -f "$board"' EXIT

# Square 10 × row + column: 40-pixel squares, row 1 at the bottom, the board's top-left
# corner at (248, 8).
square_x() { echo $((248 + 40 * ($1 % 10 - 1) + 20)); }
square_y() { echo $((8 + 40 * (8 - $1 / 10) + 20)); }
click_square() {
  xdotool mousemove --window "$wid" "$(square_x "$1")" "$(square_y "$1")" click 1
  sleep 0.4
}

# Prints the 32 dark squares as "square code" lines: y yours, c the computer's, . empty, b
# blinking. A point low on each piece, clear of the crown, tells its colour.
read_board() {
  import -window "$wid" "$board" 2>/dev/null || return 1
  convert "$board" -crop 320x320+248+8 +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[,: ()]+' '$1 % 40 == 20 && $2 % 40 == 34 {
      column = int($1 / 40) + 1; row = 8 - int($2 / 40)
      if ((row + column) % 2) next
      r = $3; g = $4; b = $5; code = "?"
      if (r > 200 && g < 80 && b < 80) code = "."
      else if (b > 200 && r < 80 && g < 80) code = "b"
      else if ((r + g + b) / 3 > 150) code = "y"
      else if ((r + g + b) / 3 < 110) code = "c"
      print 10 * row + column, code }'
}

# Photographs the window once one of the computer's squares shows blue, trying for a while.
shot_blinking() { # name
  local file="$prefix-$1.png" blue
  for _ in $(seq 40); do
    import -window "$wid" "$board" 2>/dev/null || return 0
    blue=$(convert "$board" -crop 320x320+248+8 +repage -depth 8 txt:- 2>/dev/null |
      grep -c '#0000FF' || true)
    if ((blue > 0)); then
      cp "$board" "$file"
      echo "$file"
      return 0
    fi
    sleep 0.05
  done
  shot "$1"
}

declare -A at
load_board() {
  local square code
  at=()
  while read -r square code; do at[$square]=$code; done < <(read_board)
}

# Waits for the computer's move to end: no square blinking and the board unchanged a while.
wait_computer() {
  local last="" now steady=0
  sleep 1.2
  for _ in $(seq 60); do
    now=$(read_board | tr '\n' ' ')
    if [[ "$now" != *" b "* && "$now" == "$last" ]]; then
      steady=$((steady + 1))
      ((steady >= 4)) && return 0
    else
      steady=0
    fi
    last=$now
    sleep 0.3
  done
}

# A capture of yours as "from over to", or nothing; only from square $1 when given.
find_capture() {
  local s d
  for s in "${!at[@]}"; do
    [[ ${at[$s]} == y && ( -z ${1:-} || $s == "$1" ) ]] || continue
    for d in 9 11; do
      [[ ${at[$((s + d))]:-} == c && ${at[$((s + 2 * d))]:-} == . ]] || continue
      echo "$s $((s + d)) $((s + 2 * d))"
      return
    done
  done
}

# A forward step of yours, the front men first, onto a square no man of the computer's can
# jump at once; else any forward step.
find_step() {
  local s d t fallback=""
  for s in $(printf '%s\n' "${!at[@]}" | sort -rn); do
    [[ ${at[$s]} == y ]] || continue
    for d in 9 11; do
      t=$((s + d))
      [[ ${at[$t]:-} == . ]] || continue
      [[ -z $fallback ]] && fallback="$s $t"
      if [[ ${at[$((t + 9))]:-} != c && ${at[$((t + 11))]:-} != c ]]; then
        echo "$s $t"
        return
      fi
    done
  done
  echo "$fallback"
}

# Options: "Easiest" and you first; the dialog's option buttons at their places in twips.
key alt+o
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Checkers Options$' | head -1)
sleep 0.3
xdotool mousemove --window "$dialog" 60 36 click 1  # "Easiest"
xdotool mousemove --window "$dialog" 216 36 click 1 # "You "
sleep 0.2
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Return
sleep 0.5

key alt+n
sleep 0.8
shot 1-start

captured=""
for turn in $(seq 25); do
  load_board
  capture=$(find_capture)
  if [[ -n $capture ]]; then
    read -r from _ to <<<"$capture"
    click_square "$from"
    click_square "$to"
    sleep 0.3
    shot 4-jump-again # the man has jumped; Yes and No wait
    # Yes: a further capture if there is one; else a click on the man itself, which is
    # refused and asks again.
    key alt+y
    sleep 0.3
    shot 5-move-where
    load_board
    next=$(find_capture "$to")
    if [[ -n $next ]]; then
      read -r _ _ to <<<"$next"
    fi
    click_square "$to"
    sleep 0.5
    # No: the computer moves.
    key alt+n
    sleep 1.1
    shot_blinking 6-computer-step # its first square blinking, "From Here"
    wait_computer
    captured=yes
    break
  fi
  read -r from to <<<"$(find_step)"
  [[ -n ${from:-} ]] || break
  click_square "$from"
  if ((turn == 1)); then shot 2-chosen; fi # "Move Where?"
  click_square "$to"
  if ((turn == 1)); then
    sleep 1.1
    shot_blinking 3-computer-from # the computer's square blinking under "From Here"
  fi
  wait_computer
done
[[ -n $captured ]] || echo "no capture came within the turns played" >&2
shot 7-your-move
key alt+s
sleep 0.3
shot 8-stopped

# By keys alone: a new game, each checker and square reached with Home and the arrows (Down
# steps on a slant to the next row, Right two columns along it) and chosen with Enter; after
# a capture Tab goes to Yes and on to No, and Enter answers; Stop by its access key.
to_square() { # square
  local r=$(($1 / 10)) c=$(($1 % 10)) k column
  k=$((8 - r))
  key Home
  for ((i = 0; i < k; i++)); do key Down; done
  column=$((k % 2 == 0 ? 2 : 1))
  for ((i = column; i < c; i += 2)); do key Right; done
}
play_by_keys() { # from to
  to_square "$1"
  key Return
  sleep 0.4
  to_square "$2"
  key Return
  sleep 0.5
}
key alt+n
sleep 0.8
captured=""
for turn in $(seq 25); do
  load_board
  capture=$(find_capture)
  if [[ -n $capture ]]; then
    read -r from _ to <<<"$capture"
    play_by_keys "$from" "$to"
    key Tab
    sleep 0.3
    shot 9-yes-focused # "Jump Again?" with Yes ringed
    key Return
    sleep 0.3
    load_board
    next=$(find_capture "$to")
    if [[ -n $next ]]; then
      read -r _ _ to <<<"$next"
    fi
    to_square "$to"
    sleep 0.3
    shot 10-cursor # the cursor on the landing square
    key Return
    sleep 0.5
    key Tab Tab
    sleep 0.3
    shot 11-no-focused
    key Return
    wait_computer
    captured=yes
    break
  fi
  read -r from to <<<"$(find_step)"
  [[ -n ${from:-} ]] || break
  play_by_keys "$from" "$to"
  wait_computer
done
[[ -n $captured ]] || echo "no capture came by keys within the turns played" >&2
shot 12-your-move-by-keys
key alt+s
sleep 0.3
shot 13-stopped-by-keys
