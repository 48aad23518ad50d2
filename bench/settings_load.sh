#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up with a settings file followed by megabytes of further items, against a plain one:
# milliseconds from process start to the menu mapped (the X server's MapNotify), and the
# program's peak resident memory within 3 s of that.
# Usage: bench/settings_load.sh [BUILD_DIR] [MEGABYTES]   (default: build, 20)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
megabytes=${2:-20}
if [[ "${TROVALO_BENCH_XVFB:-}" != 1 ]]; then
  export TROVALO_BENCH_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$build" "$megabytes"
fi
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/trovalo" "$work/trovalo"
cc -O2 "$top/bench/map_time.c" -o "$work/map_time" -lX11
plain=$top/tests/smoke/expected.ini
cp "$plain" "$work/plain.ini"
{
  cat "$plain"
  yes '1,2,3,"FURTHER ITEMS",4,5,6' | head -c $((megabytes * 1024 * 1024)) || true
} >"$work/long.ini"

measure() {  # file
  cp "$1" "$work/trova5.ini"
  local shown peak
  read -r shown _ _ _ peak < <("$work/map_time" "$work/trovalo")
  printf '%-22s %10s %12.1f\n' "$(basename "$1") ($(($(stat -c %s "$1") / 1024)) KiB)" "$shown" \
    "$(echo "$peak / 1024" | bc -l)"
}
printf '%-22s %10s %12s\n' "settings file" "menu (ms)" "peak (MiB)"
measure "$work/plain.ini"
measure "$work/long.ini"
