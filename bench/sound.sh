#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What sound costs, this tree against an earlier commit, side by side in one run under a
# virtual display:
#  - idle: CPU of the program (and of the sound server) and their wake-ups per second over
#    10 s while a two-player Drop Four window waits for the player, after one move and with no
#    sound played yet since it opened, with a sound server (PulseAudio playing into a null
#    sink) and with no sound device at all; also the lines the program wrote on stderr;
#  - click-to-sound: milliseconds from a synthetic click on a full column (which answers with
#    "uhoh.wav" at once) to the first loud sample on the null sink's monitor, when the last
#    sound has just ended ("hot"), after 4 s of nothing with the pointer moved onto the window
#    300 ms before the click ("idle, moved"), and after 4 s with only the click ("idle, click");
#  - dropouts: 40 clicks 0.8 s apart recorded from the monitor while two busy loops keep both
#    cores of the machine busy; a sound that comes out longer than the file's (first to last
#    loud sample, by more than 1 ms) had silence put into it because the program fed the
#    server too late, which is heard as a crackle.
# Usage: bench/sound.sh [BASE_COMMIT] [RUNS]
# BEFORE_BIN and AFTER_BIN, when set, name bin/ folders already built from the two trees.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
base=${1:-389fbcf}
runs=${2:-11}

if [[ "${TROVALO_BENCH_XVFB:-}" != 1 ]]; then
  "$top/scripts/setup"
  need=()
  for p in pulseaudio pulseaudio-utils libpulse-dev libxtst-dev python3; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
  done
  if ((${#need[@]})); then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      --no-install-recommends "${need[@]}" >/dev/null
  fi
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  build() {  # source build-dir
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROVALO_TESTS=OFF \
      "${launcher[@]}" >/dev/null
    cmake --build "$2" --parallel "$(nproc)" >/dev/null
  }
  if [[ -z "${BEFORE_BIN:-}" ]]; then
    mkdir "$scratch/base"
    git -C "$top" archive "$base" | tar -x -C "$scratch/base"
    echo "building $base ..."
    build "$scratch/base" "$scratch/base-build"
    BEFORE_BIN=$scratch/base-build/bin
  fi
  if [[ -z "${AFTER_BIN:-}" ]]; then
    echo "building this tree ..."
    build "$top" "$top/build-bench"
    AFTER_BIN=$top/build-bench/bin
  fi
  cc -O2 "$top/bench/sound_onset.c" -o "$scratch/sound_onset" \
    $(pkg-config --cflags --libs libpulse-simple x11 xtst)
  export TROVALO_BENCH_XVFB=1 BENCH_SCRATCH=$scratch BENCH_BASE=$base
  export BEFORE=$BEFORE_BIN AFTER=$AFTER_BIN
  xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$base" "$runs"
  exit
fi
unset QT_QPA_PLATFORM SDL_AUDIODRIVER
work=$(mktemp -d)
pulse=$work/pulse
mkdir -p "$pulse"
stop_all() {
  [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null
  [[ -f "$pulse/pid" ]] && kill "$(cat "$pulse/pid")" 2>/dev/null
  rm -rf "$work"
}
trap stop_all EXIT

# A private sound server with a null sink, its monitor the default source.
export HOME=$pulse PULSE_RUNTIME_PATH=$pulse XDG_RUNTIME_DIR=$pulse
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --use-pid-file=yes --log-target=stderr \
  --load="module-null-sink sink_name=bench" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$pulse/native" 2>/dev/null
for _ in $(seq 50); do [[ -S $pulse/native ]] && break; sleep 0.1; done
server_pid=$(cat "$pulse/pid")
with_device=unix:$pulse/native
no_device=unix:$work/no-server

# Two players for Drop Four (the 15th line), everything else as the program writes it.
settings() {
  printf '%s\r\n' '2,36' '0,2' '0,""' '0,""' '0,""' '0,""' '0,""' '0,""' '0,""' '0,""' \
    '4,7,1' '1,4,0' '2,4,0' '1,4,1' '2,4,0' '1,4,1' '1,4,0' '4,1' '0,3,3' '8' '3,3,3' '8,0' '5'
}

# Starts a program folder's copy of bin/ with PULSE_SERVER=$2 and opens Drop Four with a new
# game; sets app (pid), wid (the window) and err (its stderr file).
open_four() {  # bin server
  local folder=$work/run$RANDOM
  mkdir -p "$folder"
  cp -r "$1/." "$folder/"
  settings >"$folder/trova5.ini"
  err=$folder/stderr
  PULSE_SERVER=$2 "$folder/trovalo" 2>"$err" &
  app=$!
  local menu
  menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
  xdotool mousemove --window "$menu" 404 84 click 1 # the Drop Four button
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Drop Four$' | head -1)
  sleep 0.5
  xdotool windowfocus --sync "$wid" key alt+n
  sleep 0.5
}
close_app() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
}
# Per thread: its id, nanoseconds on a CPU, context switches (its wake-ups).
threads() {
  local t
  for t in /proc/"$1"/task/*; do
    echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)" \
      "$(awk '/ctxt_switches/ {s += $2} END {print s}' "$t/status" 2>/dev/null)"
  done
}
# What threads alive at both samples used between them: CPU % and wake-ups a second.
used() {  # before-file after-file seconds
  awk -v secs="$3" 'NR == FNR {cpu[$1] = $2; sw[$1] = $3; next}
    ($1 in cpu) {c += $2 - cpu[$1]; s += $3 - sw[$1]}
    END {printf "%.2f %.0f\n", c / secs / 1e7, s / secs}' "$1" "$2"
}

idle() {  # label bin server device move|none
  open_four "$2" "$3"
  if [[ $5 == move ]]; then
    xdotool mousemove --window "$wid" 32 20 click 1 # one piece falls, a sound a row
  fi
  sleep 5 # the fall ends; the pointer is left alone
  threads "$app" >"$work/app0"
  threads "$server_pid" >"$work/server0"
  sleep 10
  threads "$app" >"$work/app1"
  threads "$server_pid" >"$work/server1"
  read -r cpu wakeups < <(used "$work/app0" "$work/app1" 10)
  read -r server serverWakeups < <(used "$work/server0" "$work/server1" 10)
  printf '%-8s %-8s %-6s %8s %10s %11s %10s %7s\n' "$1" "$4" "$5" "$cpu" "$wakeups" "$server" \
    "$serverWakeups" "$(grep -c . "$err" || true)"
  close_app
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] : "-")}'; }
latency() {  # label bin
  open_four "$2" "$with_device"
  for _ in 1 2 3 4 5 6; do # fill the first column
    xdotool mousemove --window "$wid" 32 20 click 1
    sleep 3
  done
  : >"$work/hot" && : >"$work/moved" && : >"$work/click"
  for i in $(seq "$runs"); do
    PULSE_SERVER=$with_device "$BENCH_SCRATCH/sound_onset" "$wid" 32 20 >>"$work/hot"
    if ((i == 1)); then
      PULSE_SERVER=$with_device pactl list sink-inputs |
        sed -n 's/^[[:space:]]*\(application.name\|media.name\) = /  '"$1"': \1 = /p' \
          >>"$work/names"
    fi
    sleep 1
    xdotool mousemove --window "$wid" 300 300
    sleep 4
    PULSE_SERVER=$with_device "$BENCH_SCRATCH/sound_onset" "$wid" 32 20 300 >>"$work/moved"
    sleep 4
    PULSE_SERVER=$with_device "$BENCH_SCRATCH/sound_onset" "$wid" 32 20 >>"$work/click"
    sleep 1
  done
  PULSE_SERVER=$with_device parec --raw --format=s16le --channels=1 --rate=44100 \
    --latency-msec=20 >"$work/played.raw" &
  local rec=$!
  local busy=()
  for _ in 1 2; do
    bash -c 'while :; do :; done' &
    busy+=($!)
  done
  sleep 0.3
  for _ in $(seq 40); do
    xdotool mousemove --window "$wid" 32 20 click 1
    sleep 0.8
  done
  kill "${busy[@]}"
  kill "$rec"
  wait "$rec" 2>/dev/null || true
  printf '%-8s %10s %14s %14s %10s\n' "$1" "$(median <"$work/hot")" "$(median <"$work/moved")" \
    "$(median <"$work/click")" "$(python3 - "$work/played.raw" "$2/uhoh.wav" <<'PY'
import array, sys, wave

def spans(samples, rate):  # (first, last) loud sample of each sound, sounds 0.3 s apart
    out, start, last = [], None, None
    for i, x in enumerate(samples):
        if abs(x) > 300:
            if start is None or (i - last) > 0.3 * rate:
                if start is not None:
                    out.append((last - start) / rate)
                start = i
            last = i
    return out + ([(last - start) / rate] if start is not None else [])

played = spans(array.array("h", open(sys.argv[1], "rb").read()), 44100)
w = wave.open(sys.argv[2])
ref = spans(array.array("h", w.readframes(w.getnframes())), w.getframerate())[0]
print("%d of %d" % (sum(p > ref + 0.001 for p in played), len(played)))
PY
)"
  close_app
}

echo "Idle Drop Four window, 10 s after one move, or with no sound since it opened:"
printf '%-8s %-8s %-6s %8s %10s %11s %10s %7s\n' "" "device" "sound" "CPU (%)" "wakeups/s" \
  "server (%)" "wakeups/s" "stderr"
for device in pulse none; do
  server=$with_device
  [[ $device == none ]] && server=$no_device
  for move in move none; do
    idle before "$BEFORE" "$server" "$device" "$move"
    idle after "$AFTER" "$server" "$device" "$move"
  done
done
echo
echo "Click to first sound (ms, median of $runs):"
printf '%-8s %10s %14s %14s %10s\n' "" "hot" "idle, moved" "idle, click" "dropouts (busy)"
latency before "$BEFORE"
latency after "$AFTER"
echo "before: $BENCH_BASE; after: this tree. The stream as the sound server lists it:"
cat "$work/names"
