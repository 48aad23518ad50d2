#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Trovalo's menu against a bare Qt window of the same size, side by side in one
# run under a virtual display: milliseconds from process start to the window mapped, and the
# resident memory once it shows. Usage: bench/startup.sh [RUNS]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-21}
if [[ "${TROVALO_BENCH_XVFB:-}" != 1 ]]; then
  "$top/scripts/setup"
  build=$top/build-bench
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROVALO_BENCH=ON \
    -DTROVALO_TESTS=OFF >/dev/null
  cmake --build "$build" --parallel "$(nproc)" >/dev/null
  export TROVALO_BENCH_XVFB=1 TROVALO_BUILD=$build
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$runs"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$TROVALO_BUILD/bin/." "$work/"
rm -f "$work/map_time" "$work/bare_window"
rm -f "$work/trova5.ini"

# One warm-up run of each, so both start from the same disk cache.
"$TROVALO_BUILD/bin/map_time" "$work/trovalo" >/dev/null
"$TROVALO_BUILD/bin/map_time" "$TROVALO_BUILD/bin/bare_window" >/dev/null
: >"$work/trovalo.txt"
: >"$work/bare.txt"
for _ in $(seq "$runs"); do
  "$TROVALO_BUILD/bin/map_time" "$work/trovalo" >>"$work/trovalo.txt"
  "$TROVALO_BUILD/bin/map_time" "$TROVALO_BUILD/bin/bare_window" >>"$work/bare.txt"
done
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR]=$k} END {print v[int((NR+1)/2)]}'; }
t=$(median "$work/trovalo.txt" 1) b=$(median "$work/bare.txt" 1)
printf '%-14s %10s %12s\n' "" "map (ms)" "RSS (MiB)"
printf '%-14s %10s %12.1f\n' "Trovalo menu" "$t" "$(echo "$(median "$work/trovalo.txt" 2) / 1024" | bc -l)"
printf '%-14s %10s %12.1f\n' "bare window" "$b" "$(echo "$(median "$work/bare.txt" 2) / 1024" | bc -l)"
printf 'ratio %.2f over %d runs each (medians)\n' "$(echo "$t / $b" | bc -l)" "$runs"
