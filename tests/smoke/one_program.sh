#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start of the program in the same folder ends and leaves the running one alone; a
# copy in another folder runs beside it; after a crash the folder's program starts again.
# Usage: one_program.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"
program_folder "$program"
other=$(mktemp -d)
pids=()
trap 'end_programs "${pids[@]}"; rm -rf "$work" "$other"' EXIT
cp "$program" "$other/trovalo"

menus() { { xdotool search --onlyvisible --name '^Trovalo, Version 5.0$' 2>/dev/null || true; } | wc -l; }
start() {  # FOLDER: starts the program there, waits for one more menu than before
  local before
  before=$(menus)
  "$1/trovalo" &
  pids+=($!)
  for _ in $(seq 200); do
    (($(menus) > before)) && return 0
    sleep 0.1
  done
  echo "FAIL: the menu of the program in $1 did not show"
  exit 1
}
fail() { echo "FAIL: $*"; exit 1; }

start "$work"
first=${pids[-1]}
start "$other"
# The second start in the first folder ends by itself, successfully, and opens no menu.
status=0
timeout 60 "$work/trovalo" || status=$?
((status == 0)) || fail "the second start ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the running program ended"
(($(menus) == 2)) || fail "$(menus) menus show, not 2"
echo "ok: a second start in the same folder ends; one in another folder runs beside it"

# A crash leaves no lock behind that keeps the program from starting again.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
start "$work"
(($(menus) == 2)) || fail "$(menus) menus show after the restart, not 2"
echo "ok: the program starts again after a crash"
