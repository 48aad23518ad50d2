#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in another language, chosen in its preferences file and by the desktop: a game
# window opens with its caption translated, and the settings file it writes is byte for byte
# what it writes in English.
# Usage: language.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1 here=$2

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"

program_folder "$program"
status=0

run_once() {  # what, preferences text or "", then the environment to start with
  local what=$1 preferences=$2
  shift 2
  rm -f "$work/preferences.ini"
  cp "$here/given.ini" "$work/trova5.ini"
  if [[ -n "$preferences" ]]; then printf '%s' "$preferences" >"$work/preferences.ini"; fi
  env "$@" "$work/trovalo" &
  pid=$!
  local menu game title
  menu=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --class trovalo | head -1)
  [[ -n "$menu" ]] || { echo "FAIL($what): the menu did not show"; exit 1; }
  # The Drop Four button: 5040,960 twips, 2055 x 615.
  xdotool mousemove --window "$menu" 404 84 click 1
  for _ in $(seq 100); do
    game=$(xdotool search --onlyvisible --pid "$pid" --class trovalo | grep -v "^$menu\$" | head -1 || true)
    [[ -n "$game" ]] && break
    sleep 0.1
  done
  [[ -n "$game" ]] || { echo "FAIL($what): no game window"; exit 1; }
  title=$(xdotool getwindowname "$game")
  if [[ -n "$title" && "$title" != "Drop Four" ]]; then
    echo "ok($what): the game's window is called \"$title\""
  else
    echo "FAIL($what): the game's window is called \"$title\""
    status=1
  fi
  # Exit: the frame at 5400,3600 twips, its button at 1440,840, 1092 x 492.
  xdotool mousemove --window "$game" 492 312 click 1
  timeout 10 xdotool search --sync --onlyvisible --pid "$pid" --class trovalo >/dev/null
  sleep 0.2
  # The menu's Exit button: 1560,3240 twips, 630 x 615.
  xdotool mousemove --window "$menu" 125 236 click 1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL($what): the program did not end"
    exit 1
  fi
  wait "$pid" || { echo "FAIL($what): exit status $?"; status=1; }
  pid=
  if cmp -s "$work/trova5.ini" "$here/expected.ini"; then
    echo "ok($what): the settings file as in English"
  else
    echo "FAIL($what): trova5.ini differs from expected.ini"
    status=1
  fi
  if [[ -n "$preferences" ]] && ! cmp -s <(printf '%s' "$preferences") "$work/preferences.ini"; then
    echo "FAIL($what): preferences.ini changed"
    status=1
  fi
}

run_once "German, chosen" $'[General]\nSound=true\nShapes=false\nLanguage=de\n'
run_once "French desktop" "" LANGUAGE=fr LC_ALL=fr_FR.UTF-8
exit $status
