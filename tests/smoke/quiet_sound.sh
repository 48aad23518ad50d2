#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a machine without sound (no sound server answers, no sound card) the program plays in
# silence: opening a game window and playing a move must leave stderr empty.
# Usage: quiet_sound.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"
# The sound system's own choice of driver, which finds no sound server.
unset SDL_AUDIODRIVER
program_folder "$program"
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:$work/no-server

"$work/trovalo" 2>"$work/stderr" &
pid=$!
open_drop_four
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
