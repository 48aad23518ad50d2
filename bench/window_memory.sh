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

# The game buttons as a program lists them (index, caption, left, top, width and height in
# twips), from the first program given that can: an earlier build that cannot is stopped,
# unseen, after a few seconds.
games=()
for program in "$@"; do
  mapfile -t games < <(QT_QPA_PLATFORM=offscreen timeout 10 "$program" --list-games 2>/dev/null |
    grep '|' || true)
  ((${#games[@]} > 0)) && break
done
((${#games[@]} > 0)) || { echo "none of the programs lists its games (--list-games)" >&2; exit 1; }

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
      IFS='|' read -r _ caption bx by bw bh <<<"$row"
      xdotool mousemove --window "$menu" $(((bx + bw / 2) / 15)) $(((by + bh / 2) / 15)) click 1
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
