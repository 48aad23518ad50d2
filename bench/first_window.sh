#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon a game window draws after its button is clicked, under a virtual display: the first
# game window of a run and a later one, each run a fresh start with the default settings.
# Other builds of the program may be given to time side by side with this tree's, run for run.
# Usage: bench/first_window.sh [RUNS] [OTHER_PROGRAM ...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-15}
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
  : >"$work/$i.txt"
done
# The Drop Four button's centre in pixels (15 twips a pixel), as this tree's program lists it.
IFS='|' read -r _ _ left upper width height < <(QT_QPA_PLATFORM=offscreen \
  "$TROVALO_BUILD/bin/trovalo" --list-games | grep '|Drop Four|')
x=$(((left + width / 2) / 15)) y=$(((upper + height / 2) / 15))
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    "$TROVALO_BUILD/bin/first_paint" "$x" "$y" "$work/$i/trovalo" >>"$work/$i.txt"
    rm -f "$work/$i/trova5.ini"
  done
done
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR]=$k} END {print v[int((NR+1)/2)]}'; }
range() { sort -n -k"$2" "$1" | awk -v k="$2" 'NR==1{lo=$k} {hi=$k} END {print lo "-" hi}'; }
echo "Drop Four, ms from the click to the first drawing: median (range) over $runs runs"
for i in "${!programs[@]}"; do
  echo "${programs[$i]}"
  printf '  first window %7s (%s)   later window %7s (%s)\n' \
    "$(median "$work/$i.txt" 1)" "$(range "$work/$i.txt" 1)" \
    "$(median "$work/$i.txt" 2)" "$(range "$work/$i.txt" 2)"
done
