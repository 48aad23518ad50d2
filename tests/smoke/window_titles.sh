#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the titles the X server holds for the menu and for a game window, in both the
# property that title bars and task bars show (_NET_WM_NAME) and the older one (WM_NAME):
# each must be the window's caption and nothing more.
# Usage: window_titles.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"

program_folder "$program"
"$work/trovalo" &
pid=$!

status=0
# The window is found by a loose match of its name, then both of its titles are read whole.
check() {  # caption
  local caption=$1 wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -1)
  if [[ -z "$wid" ]]; then
    echo "FAIL: no window named like \"$caption\""
    exit 1
  fi
  local property got
  for property in _NET_WM_NAME WM_NAME; do
    got=$(xprop -id "$wid" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
    if [[ "$got" == "$caption" ]]; then
      echo "ok: $property of \"$caption\""
    else
      echo "FAIL: $property reads \"$got\", not \"$caption\""
      status=1
    fi
  done
  window=$wid
}

check "Trovalo, Version 5.0"
menu=$window
# Drop Four: its button at 5040,960 twips, 2055 x 615, i.e. centre at (404, 84) pixels.
xdotool mousemove --window "$menu" 404 84 click 1
check "Drop Four"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+x
timeout 10 xdotool search --sync --onlyvisible --name "Trovalo, Version 5.0" >/dev/null
# Leave by the menu's Exit button (centre 125, 236).
xdotool mousemove --window "$menu" 125 236 click 1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
wait "$pid" || { echo "FAIL: exit status $?"; status=1; }
pid=
exit $status
