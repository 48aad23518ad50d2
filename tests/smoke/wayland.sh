#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a Wayland compositor of its own: weston's headless backend, with Qt's
# Wayland platform. The driver opens the menu and Drop Four, plays a move and leaves; the
# settings file must then be written and nothing said on stderr.
# Usage: wayland.sh DRIVER PROGRAM
set -euo pipefail
driver=$1 program=$2
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

command -v weston >/dev/null || { echo "FAIL: weston is not installed (scripts/packages.txt)"; exit 1; }
program_folder "$program"
cp "$driver" "$work/trovalo_wayland"
runtime=$work/runtime
mkdir -m 700 "$runtime"
socket=trovalo-smoke
compositor=
# shellcheck disable=SC2064  # the folder is fixed by now
trap "if [[ -n \"\$compositor\" ]]; then kill \"\$compositor\" 2>/dev/null || true; wait \"\$compositor\" 2>/dev/null || true; fi; rm -rf '$work'" EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket \
  --width=1280 --height=800 --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 600); do
  [[ -S "$runtime/$socket" ]] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
  echo "FAIL: weston did not open its socket"
  cat "$work/weston.log"
  exit 1
fi
echo "ok: weston is listening on $socket"

status=0
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR="$runtime" \
  SDL_AUDIODRIVER=dummy timeout 300 "$work/trovalo_wayland" 2>"$work/stderr" || status=1
if [[ -s "$work/stderr" ]]; then
  echo "FAIL: the program wrote to stderr:"
  cat "$work/stderr"
  status=1
fi
lines=$(grep -c $'\r$' "$work/trova5.ini" 2>/dev/null || true)
if [[ "$lines" != 23 ]]; then
  echo "FAIL: the settings file beside the program has ${lines:-no} lines"
  status=1
else
  echo "ok: Exit wrote the settings file"
fi
exit $status
