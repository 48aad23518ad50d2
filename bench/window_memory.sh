#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory kept after game windows close: each program given is started under a virtual
# display, every game window is opened from the menu, a game started where it has New Game,
# and left again, twice over; the resident memory is read at the menu before and after each
# round. What the first round adds and the second does not is loaded once (fonts, the sound
# library); what every round adds is kept by windows that are gone.
# Usage: bench/window_memory.sh PROGRAM [PROGRAM ...]   (each beside its sounds)
set -euo pipefail
if [[ "${TROVALO_BENCH_XVFB:-}" != 1 ]]; then
  export TROVALO_BENCH_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
# Resident memory of a process and every process it started, in MB.
rss() {
  local pids=("$1") i=0
  while ((i < ${#pids[@]})); do
    mapfile -t -O "${#pids[@]}" pids < <(pgrep -P "${pids[$i]}" || true)
    i=$((i + 1))
  done
  for p in "${pids[@]}"; do cat "/proc/$p/status" 2>/dev/null; done |
    awk '/VmRSS/ {kb += $2} END {printf "%.1f", kb / 1024}'
}

# Button index, caption, left and top in twips (each button is 2055 x 615).
games=(
  "Concentration|2880|240" "Simon Says|2880|960" "Codebreaker|2880|1680"
  "Build a Wall|2880|2400" "Jelly Beans|2880|3120" "Awari|5040|240"
  "Drop Four|5040|960" "Row of Five|5040|1680" "Reverse|5040|2400"
  "Checkers|5040|3120" "Slider Puzzle|7200|240" "Twister Puzzle|7200|960"
  "Star Puzzle|7200|1680" "Peg Puzzle|7200|2400" "Acey Deucey|7200|3120"
)

for program in "$@"; do
  work=$(mktemp -d)
  cp "$program" "$(dirname "$program")"/*.wav "$(dirname "$program")"/*.wmf "$work/"
  cp "$(dirname "$program")"/trova.hlp "$work/" 2>/dev/null || true
  "$work/$(basename "$program")" &
  pid=$!
  menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
  sleep 1
  before=$(rss "$pid")
  passes=()
  for _ in 1 2; do
    for row in "${games[@]}"; do
      IFS='|' read -r caption bx by <<<"$row"
      xdotool mousemove --window "$menu" $(((bx + 1027) / 15)) $(((by + 307) / 15)) click 1
      wid=$(timeout 5 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -1) || continue
      sleep 0.3
      xdotool windowfocus --sync "$wid" 2>/dev/null || true
      # A new game, Stop, then Exit; an access key presses its button visibly before it acts.
      # In the Slider and the Twister, Alt+S scrambles the puzzle: they are only left.
      keys=(alt+n alt+s alt+x)
      [[ $caption == "Slider Puzzle" || $caption == "Twister Puzzle" ]] && keys=(alt+x)
      for key in "${keys[@]}"; do
        xdotool windowfocus --sync "$wid" 2>/dev/null || true
        xdotool key "$key"
        sleep 0.4
      done
      timeout 5 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' >/dev/null ||
        { echo "$program: $caption did not return to the menu" >&2; break 2; }
    done
    sleep 1
    passes+=("$(rss "$pid")")
  done
  echo "$program: at the menu ${before} MB; after opening and leaving every window once ${passes[0]:-?} MB, twice ${passes[1]:-?} MB"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$work"
done
