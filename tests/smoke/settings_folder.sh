#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings file when the program folder is on a small filesystem of its own: one that is
# full when the program leaves (the old file must stay whole), and one that is read-only (the
# folder's file is read and the user's folder gets what the program writes).
# Mounting needs root: without it the test is skipped with status 77.
# Usage: settings_folder.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1 here=$2

if [[ $(id -u) != 0 ]]; then
  echo "SKIP: mounting a small filesystem for the program folder needs root"
  exit 77
fi
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
on_display "$@"

work=$(mktemp -d)
folder=$work/program
pid=
cleanup() {
  if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
  umount "$folder" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mkdir -p "$folder" "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config
user_file=$XDG_CONFIG_HOME/trovalo/trova5.ini

# A folder of its own holding the program and the hand-written settings file.
mount_folder() {
  umount "$folder" 2>/dev/null || true
  local kib=$(($(stat -c %s "$program") / 1024 + 256))
  if ! mount -t tmpfs -o "size=${kib}k" tmpfs "$folder"; then
    echo "SKIP: cannot mount a tmpfs here"
    exit 77
  fi
  cp "$program" "$folder/trovalo"
  cp "$here/given.ini" "$folder/trova5.ini"
}

run() {  # starts the program and leaves it by the menu's Exit button (centre 125, 236)
  "$folder/trovalo" &
  pid=$!
  local menu
  menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
  [[ -n "$menu" ]] || { echo "FAIL($1): the menu did not show"; return 1; }
  xdotool mousemove --window "$menu" 125 236 click 1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then echo "FAIL($1): the program did not end"; return 1; fi
  wait "$pid" || true
  pid=
}

same() {  # what file expected
  if ! cmp -s "$2" "$3"; then
    echo "FAIL($1): $(basename "$2") differs from $(basename "$3")"
    diff <(od -c "$3") <(od -c "$2" 2>&1) | head -20
    return 1
  fi
  echo "ok($1)"
}

full() {
  mount_folder
  dd if=/dev/zero of="$folder/filler" bs=4k status=none 2>/dev/null || true
  if dd if=/dev/zero of="$folder/probe" bs=1 count=1 status=none 2>/dev/null; then
    echo "FAIL(full): the filesystem could not be filled"; return 1
  fi
  run full || return 1
  same full "$folder/trova5.ini" "$here/given.ini" || return 1
  local left
  left=$(cd "$folder" && ls -A | grep -v -x -e trovalo -e trova5.ini -e filler -e probe || true)
  if [[ -n "$left" ]]; then echo "FAIL(full): left behind: $left"; return 1; fi
}

read_only() {
  mount_folder
  if ! mount -o remount,ro "$folder"; then
    echo "SKIP: cannot make the tmpfs read-only here"
    exit 77
  fi
  rm -rf "$XDG_CONFIG_HOME"
  run read_only || return 1
  same read_only "$user_file" "$here/expected.ini" || return 1
  same "read_only, folder untouched" "$folder/trova5.ini" "$here/given.ini"
}

status=0
full || status=1
read_only || status=1
exit $status
