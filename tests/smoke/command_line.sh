#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line, answered before any window opens: run with no display at all.
# Usage: command_line.sh PROGRAM
set -uo pipefail
program=$1
status=0

# run EXPECTED_STATUS STDOUT_PATTERN STDERR_PATTERN ARGUMENTS...: one call and what it must give
run() {
  local want=$1 out_pattern=$2 err_pattern=$3 rc
  shift 3
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
    2>"$err_file")
  rc=$?
  err=$(<"$err_file")
  if [[ $rc != "$want" || ! "$out" =~ $out_pattern || ! "$err" =~ $err_pattern ]]; then
    echo "FAIL: trovalo $*: status $rc (want $want)"
    echo "  stdout: $out"
    echo "  stderr: $err"
    status=1
  else
    echo "ok: trovalo $*"
  fi
}
err_file=$(mktemp)
trap 'rm -f "$err_file"' EXIT

run 0 '^Usage: trovalo \[OPTION\].*--version' '^$' --help
run 0 '^Usage: trovalo' '^$' -h
run 0 '^trovalo [0-9]+\.[0-9]+$' '^$' --version
run 0 '^trovalo [0-9]+\.[0-9]+$' '^$' -v
# The toolkit's own options are no error.
run 0 '^trovalo [0-9]' '^$' -style Fusion --version
# The menu's buttons for scripts that click them: fifteen lines of
# index|caption|left|top|width|height, printed with no display.
games=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --list-games)
if [[ $? == 0 && $(grep -cE '^[0-9]+\|[^|]+(\|[0-9]+){4}$' <<<"$games") == 15 ]]; then
  echo "ok: trovalo --list-games"
else
  echo "FAIL: trovalo --list-games gave: $games"
  status=1
fi
run 2 '^$' "^trovalo: Unknown option 'bogus'\..*trovalo --help" --bogus
run 2 '^$' "^trovalo: Unknown option 'x'\..*Try 'trovalo --help'" -x
run 2 '^$' "^trovalo: Unexpected argument 'game'\." game
exit $status
