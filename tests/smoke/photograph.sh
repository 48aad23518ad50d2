#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot helper against windows that come and go: the menu asked for while a game
# hides it is photographed once it is back, and a game window that has closed is skipped
# without ending the caller.
# Usage: photograph.sh PROGRAM PHOTOGRAPH_SH
set -euo pipefail
program=$1 helper=$2

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"
# shellcheck source-path=SCRIPTDIR source=../../scripts/shots/photograph.sh
. "$helper"

program_folder "$program"
"$work/trovalo" &
pid=$!
status=0

menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
[[ -n "$menu" ]] || { echo "FAIL: the menu did not show"; exit 1; }
# Drop Four (centre 404, 84) hides the menu.
xdotool mousemove --window "$menu" 404 84 click 1
game=$(timeout 20 xdotool search --sync --onlyvisible --name '^Drop Four$' | head -1)
[[ -n "$game" ]] || { echo "FAIL: the game did not show"; exit 1; }

TROVALO_SHOT_WAIT=20 photograph "$menu" "$work/menu.png" >"$work/menu.out" 2>&1 &
waiting=$!
sleep 1
xdotool windowfocus --sync "$game" 2>/dev/null || true
xdotool key alt+x
wait "$waiting" || { echo "FAIL: photographing the hidden menu ended the caller"; status=1; }
if [[ "$(identify -format '%wx%h' "$work/menu.png" 2>/dev/null)" == 622x262 ]]; then
  echo "ok: the menu photographed once it was back"
else
  echo "FAIL: no picture of the menu: $(cat "$work/menu.out")"
  status=1
fi

timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' >/dev/null
if (photograph "$game" "$work/gone.png") 2>"$work/gone.err" && [[ ! -e "$work/gone.png" ]] &&
  grep -q skipped "$work/gone.err"; then
  echo "ok: a closed window skipped"
else
  echo "FAIL: a closed window: $(cat "$work/gone.err")"
  status=1
fi

xdotool mousemove --window "$menu" 125 236 click 1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
pid=
exit $status
