#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Trovalo's menu against a bare Qt window of the same size with the same fifteen
# buttons, side by side in one run under a virtual display: milliseconds from process start to
# the window mapped (the X server's MapNotify), and the resident memory of the process tree
# 0.5, 1 and 3 s after. Other builds of the program may be given to time run for run.
# Usage: bench/startup.sh [RUNS] [OTHER_PROGRAM ...]   (each beside its sounds)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-21}
if [[ "${TROVALO_BENCH_XVFB:-}" != 1 ]]; then
  "$top/scripts/setup"
  # A build folder of one's own may be given, configured with -DTROVALO_BENCH=ON.
  build=${TROVALO_BENCH_BUILD:-}
  if [[ -z "$build" ]]; then
    build=$top/build-bench
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROVALO_BENCH=ON \
      -DTROVALO_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" --parallel "$(nproc)" --target trovalo bare_window map_time >/dev/null
  export TROVALO_BENCH_XVFB=1 TROVALO_BUILD=$build
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi
shift || true
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
programs=("$TROVALO_BUILD/bin/trovalo" "$@")
# Each program in a folder of its own, beside the files it opens, with no settings file.
for i in "${!programs[@]}"; do
  mkdir -p "$work/$i"
  cp -r "$(dirname "${programs[$i]}")/." "$work/$i/"
  rm -f "$work/$i/map_time" "$work/$i/bare_window" "$work/$i/first_paint" "$work/$i/trova5.ini"
done
bare=$TROVALO_BUILD/bin/bare_window
time_it() { "$TROVALO_BUILD/bin/map_time" "$@"; }

# One warm-up run of each, so all start from the same disk cache.
for i in "${!programs[@]}"; do time_it "$work/$i/trovalo" >/dev/null; done
time_it "$bare" >/dev/null
: >"$work/bare.txt"
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    time_it "$work/$i/trovalo" >>"$work/$i.txt"
    rm -f "$work/$i/trova5.ini"
  done
  time_it "$bare" >>"$work/bare.txt"
done
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR]=$k} END {print v[int((NR+1)/2)]}'; }
mib() { echo "$(median "$1" "$2") / 1024" | bc -l; }
b=$(median "$work/bare.txt" 1)
printf '%-40s %9s %6s %13s %8s %8s\n' "medians of $runs runs" "map (ms)" "ratio" "RSS 0.5 s MiB" "1 s" "3 s"
row() {  # label file
  printf '%-40s %9s %6.2f %13.1f %8.1f %8.1f\n' "$1" "$(median "$2" 1)" \
    "$(echo "$(median "$2" 1) / $b" | bc -l)" "$(mib "$2" 2)" "$(mib "$2" 3)" "$(mib "$2" 4)"
}
for i in "${!programs[@]}"; do
  label=${programs[$i]}
  ((${#label} > 40)) && label=...${label: -37}
  row "$label" "$work/$i.txt"
done
row "bare window, 15 buttons" "$work/bare.txt"
