# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts/screenshots and the game scripts beside this file (not a game's script).

# photograph WINDOW FILE: saves a picture of the window once it is on the screen, waiting up
# to TROVALO_SHOT_WAIT seconds (default 10) for it to be shown; prints FILE when saved. A
# window that is gone, or never shows, is reported on stderr and skipped: a slow or busy
# machine loses that one picture, never the rest of the run.
photograph() {
  local wid=$1 file=$2 tries
  tries=$((${TROVALO_SHOT_WAIT:-10} * 10))
  for _ in $(seq "$tries"); do
    local state
    state=$(xwininfo -id "$wid" 2>/dev/null | sed -n 's/^ *Map State: *//p') || true
    [[ -z "$state" ]] && break # gone
    # The window may still close between the look and the picture; then try again.
    if [[ "$state" == IsViewable ]] && import -window "$wid" "$file" 2>/dev/null; then
      echo "$file"
      return 0
    fi
    sleep 0.1
  done
  echo "skipped: $file (window $wid is not on the screen)" >&2
}

# find_window PATTERN SECONDS: prints the id of the first shown window whose name matches,
# waiting up to SECONDS for one. A window that closes while the search runs makes xdotool
# fail on an X error; that only means looking again.
find_window() {
  local pattern=$1 end=$((SECONDS + $2)) found
  while ((SECONDS <= end)); do
    found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) || true
    if [[ -n "$found" ]]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
