#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with a hand-written settings file, leaves it by the Exit button, by the
# window's close request, and by the signals a desktop session sends at logout (once from the
# menu, once from a game's window), and checks the settings file it wrote each time.
# Usage: menu_exit.sh PROGRAM SEND_CLOSE SOURCE_DIR
set -euo pipefail
program=$1 send_close=$2 here=$3

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_once() {  # how: exit | close | term | hup
  local how=$1 folder=$work/$1
  mkdir -p "$folder"
  cp "$program" "$folder/trovalo"
  cp "$here/given.ini" "$folder/trova5.ini"
  "$folder/trovalo" &
  local pid=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
  if [[ -z "$wid" ]]; then
    echo "FAIL($how): the menu did not show"; kill "$pid" 2>/dev/null; return 1
  fi
  case $how in
    # The Exit button: 1560,3240 twips, 630 x 615, i.e. centre at (125, 236) pixels.
    exit) xdotool mousemove --window "$wid" 125 236 click 1 ;;
    close) "$send_close" "$wid" ;;
    term) kill -TERM "$pid" ;;
    hup)
      local menu
      open_drop_four
      kill -HUP "$pid"
      ;;
  esac
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL($how): the program did not end"; kill "$pid"; return 1
  fi
  wait "$pid" || { echo "FAIL($how): exit status $?"; return 1; }
  if ! cmp -s "$folder/trova5.ini" "$here/expected.ini"; then
    echo "FAIL($how): trova5.ini differs from expected.ini"
    diff <(od -c "$here/expected.ini") <(od -c "$folder/trova5.ini") | head -20
    return 1
  fi
  echo "ok($how): settings written as expected"
}

status=0
run_once exit || status=1
run_once close || status=1
run_once term || status=1
run_once hup || status=1
exit $status
