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
  # The program speaks the desktop's language: the scripts expect its own English.
  export LC_ALL=C.UTF-8
  unset LANGUAGE
}

# Ends the programs given and waits until they have: a program asked to end writes its
# settings file on the way out, and its folder must not be removed under it meanwhile.
end_programs() {  # PID...
  local p
  for p in "$@"; do kill "$p" 2>/dev/null || true; done
  for p in "$@"; do
    while kill -0 "$p" 2>/dev/null; do sleep 0.05; done
  done
}

# A temporary program folder $work holding PROGRAM as NAME (trovalo unless given) and what the
# build puts beside it (sounds, help, pictures); a program the script starts with its id in
# $pid is ended, and the folder removed, at exit.
program_folder() {  # PROGRAM [NAME]
  work=$(mktemp -d)
  pid=
  trap 'if [[ -n "$pid" ]]; then end_programs "$pid"; fi; rm -rf "$work"' EXIT
  find "$(dirname "$1")" -maxdepth 1 -type f \
    \( -name '*.wav' -o -name '*.hlp' -o -name '*.svg' -o -name '*.wmf' \) -exec cp {} "$work/" \;
  if [[ -d "$(dirname "$1")/translations" ]]; then cp -r "$(dirname "$1")/translations" "$work/"; fi
  cp "$1" "$work/${2:-trovalo}"
}

# Finds the menu ($menu) of a program just started and opens Drop Four by its button ($wid).
open_drop_four() {
  menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovalo, Version 5.0$' | head -1)
  [[ -n "$menu" ]] || { echo "FAIL: the menu did not show"; exit 1; }
  # The Drop Four button: 5040,960 twips, 2055 x 615.
  xdotool mousemove --window "$menu" 404 84 click 1
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Drop Four$' | head -1)
  [[ -n "$wid" ]] || { echo "FAIL: no Drop Four window"; exit 1; }
}
