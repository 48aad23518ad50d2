#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon each game window draws after its button is clicked, under a virtual display: the
# first game window of a run and a later one, each run a fresh start with the default settings.
# Other builds of the program may be given to time side by side with this tree's, run for run.
# GAMES, a pattern of captions (grep -E), picks some of the games; all are timed by default.
# Usage: [GAMES=PATTERN] bench/first_window.sh [RUNS] [OTHER_PROGRAM ...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-7}
if [[ "${TROVALO_BENCH_XVFB:-}" != 1 ]]; then
  "$top/scripts/setup"
  # A build folder of one's own may be given, configured with -DTROVALO_BENCH=ON.
  build=${TROVALO_BENCH_BUILD:-}
  if [[ -z "$build" ]]; then
    build=$top/build-bench
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROVALO_BENCH=ON \
      -DTROVALO_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" --parallel "$(nproc)" --target trovalo first_paint >/dev/null
  export TROVALO_BENCH_XVFB=1 TROVALO_BUILD=$build
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
shift || true
programs=("$TROVALO_BUILD/bin/trovalo" "$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Each program in a folder of its own, beside the files it opens.
for i in "${!programs[@]}"; do
  mkdir -p "$work/$i"
  cp -r "$(dirname "${programs[$i]}")/." "$work/$i/"
  rm -f "$work/$i/trova5.ini"
done
# The game buttons as this tree's program lists them; a button's centre in pixels is its
# place in twips over 15.
mapfile -t games < <(QT_QPA_PLATFORM=offscreen "$TROVALO_BUILD/bin/trovalo" --list-games |
  grep -E "^[0-9]+\|(${GAMES:-.*})\|")
((${#games[@]} > 0)) || { echo "no game's caption matches '${GAMES:-}'" >&2; exit 1; }
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR]=$k} END {print v[int((NR+1)/2)]}'; }
range() { sort -n -k"$2" "$1" | awk -v k="$2" 'NR==1{lo=$k} {hi=$k} END {print lo "-" hi}'; }
echo "ms from the click to the window's first drawing: median (range) over $runs runs"
for row in "${games[@]}"; do
  IFS='|' read -r index caption left upper width height <<<"$row"
  x=$(((left + width / 2) / 15)) y=$(((upper + height / 2) / 15))
  for i in "${!programs[@]}"; do : >"$work/$i-$index.txt"; done
  for _ in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
      "$TROVALO_BUILD/bin/first_paint" "$x" "$y" "$work/$i/trovalo" >>"$work/$i-$index.txt" || true
      rm -f "$work/$i/trova5.ini"
    done
  done
  for i in "${!programs[@]}"; do
    f=$work/$i-$index.txt
    printf '%-15s %-40s first %6s (%s)  later %6s (%s)\n' "$caption" "${programs[$i]}" \
      "$(median "$f" 1)" "$(range "$f" 1)" "$(median "$f" 2)" "$(range "$f" 2)"
  done
done
