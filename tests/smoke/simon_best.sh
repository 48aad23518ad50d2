#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays Simon Says with two boxes in the real program until a pattern is repeated, takes the
# new best's name, leaves by Exit and checks that the all-time best reached the settings
# file; then starts again from that file, leaves at once and checks that it came back the same.
# Usage: simon_best.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"
program_folder "$program"

# Colours, two boxes; an all-time best of 4 by "OLD" for three boxes.
settings() {  # the line for two boxes
  printf '%s\r\n' '2,36' '0,2' "$1" '4,"OLD"' '0,""' '0,""' '0,""' '0,""' '0,""' '0,""' \
    '4,7,1' '1,4,0' '2,4,0' '1,4,1' '1,4,0' '1,4,1' '1,4,0' '4,1' '0,3,3' '8' '3,3,3' '8,0' '5'
}
settings '0,""' >"$work/trova5.ini"
settings '1,"ANN LEE"' >"$work/expected.ini"

start() {
  "$work/trovalo" &
  pid=$!
  menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
  [[ -n "$menu" ]] || { echo "FAIL: the menu did not show"; exit 1; }
}
leave() {  # by the menu's Exit button (centre 125, 236)
  xdotool mousemove --window "$menu" 125 236 click 1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then echo "FAIL: the program did not end"; exit 1; fi
  wait "$pid" || { echo "FAIL: exit status $?"; exit 1; }
  pid=
}
same() {  # what: compare the settings file with the expected one
  if ! cmp -s "$work/trova5.ini" "$work/expected.ini"; then
    echo "FAIL($1): trova5.ini differs"
    diff <(od -c "$work/expected.ini") <(od -c "$work/trova5.ini") | head -20
    exit 1
  fi
  echo "ok($1)"
}

start
# The Simon Says button: 2880,960 twips, 2055 x 615.
xdotool mousemove --window "$menu" 260 84 click 1
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Simon Says$' | head -1)
[[ -n "$wid" ]] || { echo "FAIL: no Simon Says window"; exit 1; }
named=
for _ in $(seq 12); do
  xdotool windowfocus --sync "$wid"
  xdotool key alt+n
  sleep 0.3
  xdotool key Return # See Pattern: one box flashes
  sleep 1.5
  xdotool mousemove --window "$wid" 68 68 click 1 # box 1
  sleep 3.5
  xdotool windowfocus --sync "$wid"
  xdotool key alt+s # Stop, if the box was right and the game still runs
  if best=$(timeout 10 xdotool search --sync --onlyvisible --name '^Simon Says Best Score$' |
    head -1) && [[ -n "$best" ]]; then
    xdotool windowfocus --sync "$best"
    xdotool type --delay 50 "ann lee"
    xdotool key Return
    named=1
    break
  fi
done
[[ -n "$named" ]] || { echo "FAIL: no best score in twelve games"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$wid"
xdotool key alt+x
timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' >/dev/null
leave
same "a new all-time best is written at exit"

start
sleep 0.5
leave
same "read back and written again"
