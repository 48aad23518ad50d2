#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a machine without sound (no sound server answers, no sound card) the program plays in
# silence: opening a game window and playing a move must leave stderr empty.
# Usage: quiet_sound.sh PROGRAM
set -euo pipefail
program=$1

if [[ -z "${DISPLAY:-}" || "${TROVALO_SMOKE_XVFB:-}" != 1 ]]; then
  export TROVALO_SMOKE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM SDL_AUDIODRIVER
work=$(mktemp -d)
pid=
trap 'if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:$work/no-server
cp "$program" "$work/trovalo"
for sound in "$(dirname "$program")"/*.wav; do cp "$sound" "$work/"; done

"$work/trovalo" 2>"$work/stderr" &
pid=$!
menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
[[ -n "$menu" ]] || { echo "FAIL: the menu did not show"; exit 1; }
# The Drop Four button: 5040,960 twips, 2055 x 615.
xdotool mousemove --window "$menu" 404 84 click 1
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Drop Four$' | head -1)
[[ -n "$wid" ]] || { echo "FAIL: no Drop Four window"; exit 1; }
xdotool windowfocus --sync "$wid" key alt+n
sleep 0.5
xdotool mousemove --window "$wid" 32 67 click 1 # the first column: a piece falls with sounds
sleep 4
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; exit 1; }
if [[ -s "$work/stderr" ]]; then
  echo "FAIL: the program wrote on stderr:"
  cat "$work/stderr"
  exit 1
fi
echo "ok: nothing on stderr"
