#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display server the program shows on goes away (a session that ends without asking):
# the program ends by itself, without a crash, and its settings are saved.
# Usage: lost_display.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program_folder "$program"
here=$(dirname "${BASH_SOURCE[0]}")
cp "$here/given.ini" "$work/trova5.ini"
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy

# A display of its own, on the first free number, that this script can end.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; if [[ -n "$pid" ]]; then end_programs "$pid"; fi; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "FAIL: no display"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

"$work/trovalo" &
pid=$!
menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
[[ -n "$menu" ]] || { echo "FAIL: the menu did not show"; exit 1; }
kill "$server"
wait "$server" 2>/dev/null || true
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end"; exit 1; }
status=0
wait "$pid" || status=$?
pid=
if ((status > 128)); then
  echo "FAIL: the program crashed (signal $((status - 128)))"
  exit 1
fi
if ! cmp -s "$work/trova5.ini" "$here/expected.ini"; then
  echo "FAIL: the settings were not saved"
  exit 1
fi
echo "ok: the program ended with status $status when its display went away, settings saved"
