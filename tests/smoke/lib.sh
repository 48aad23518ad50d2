# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the smoke scripts share; sourced at their start.

# Runs the calling script again under a virtual display of its own, once: on_display "$@".
# The display must not reset when its last client leaves: a program started again right
# after one has ended would find no display while it does.
on_display() {
  if [[ -z "${DISPLAY:-}" || "${TROVALO_SMOKE_XVFB:-}" != 1 ]]; then
    export TROVALO_SMOKE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
  fi
  unset QT_QPA_PLATFORM
  export SDL_AUDIODRIVER=dummy
}

# A temporary program folder $work holding PROGRAM as trovalo and the sounds beside it; a
# program the script starts with its id in $pid is ended, and the folder removed, at exit.
program_folder() {  # PROGRAM
  work=$(mktemp -d)
  pid=
  trap 'if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
  cp "$1" "$work/trovalo"
  for sound in "$(dirname "$1")"/*.wav; do cp "$sound" "$work/"; done
}
