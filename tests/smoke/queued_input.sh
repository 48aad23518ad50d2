#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicks given while a Drop Four move plays are queued; when they leave the window (Stop,
# Exit) the clicks after them must go nowhere. The menu then answers its Exit at once,
# instead of after the left window has played the queued moves behind it.
# Usage: queued_input.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"
program_folder "$program"

"$work/trovalo" &
pid=$!
open_drop_four
sleep 0.5

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
new_game() { click 404 272; }
stop_exit() { click 492 312; }
column() { click $((32 + 48 * ($1 - 1))) 200; }

new_game
sleep 0.3
# A move against the computer takes seconds; everything after it is queued meanwhile.
column 1
sleep 0.1
stop_exit
stop_exit
new_game
column 2
column 3
column 4

# The menu comes back once the move has ended and the queued Stop and Exit are taken.
for _ in $(seq 200); do
  if xdotool search --onlyvisible --name '^Trovalo, Version 5.0$' >/dev/null 2>&1; then break; fi
  sleep 0.1
done
xdotool search --onlyvisible --name '^Trovalo, Version 5.0$' >/dev/null ||
  { echo "FAIL: the menu did not come back"; exit 1; }
if xdotool search --onlyvisible --name '^Drop Four$' >/dev/null 2>&1; then
  echo "FAIL: the Drop Four window is still on show"
  exit 1
fi

# The menu's Exit (centre 125, 236) ends the program at once.
sleep 0.5
xdotool mousemove --window "$menu" 125 236 click 1
# Three queued moves against the computer would take well over 6 s; a busy machine still
# answers the Exit well within it.
for _ in $(seq 60); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the menu's Exit was not answered within 6 s: the left window took the queued clicks"
  exit 1
fi
wait "$pid" || { echo "FAIL: exit status $?"; exit 1; }
pid=
echo "ok"
