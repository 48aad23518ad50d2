#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package, installs it with apt-get, plays a move of Drop Four with the
# installed program as an ordinary user under a virtual display, checks the settings file in
# that user's configuration folder, starts and leaves it as root too (whose settings go to root's
# own folder, never into the installed folders), and purges the package again, leaving nothing
# behind. Installing needs root (as in CI): without it the test is skipped with status 77.
# Usage: install.sh BUILD_DIR SMOKE_DIR   (SMOKE_DIR holds given.ini and expected.ini)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# --- The parts run under the virtual display ------------------------------------------------
if [[ "${1:-}" == --play || "${1:-}" == --start-and-leave ]]; then
  mode=$1 smoke=${2:-}
  unset QT_QPA_PLATFORM
  export SDL_AUDIODRIVER=dummy
  # shellcheck source-path=SCRIPTDIR source=../../scripts/shots/photograph.sh
  . "$here/../../scripts/shots/photograph.sh"
  user_file=$XDG_CONFIG_HOME/trovalo/trova5.ini
  pid=
  trap 'if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi' EXIT

  start() {  # starts the program from the PATH; menu becomes its window once shown
    trovalo &
    pid=$!
    menu=$(find_window '^Trovalo, Version 5.0$' 20) || { echo "FAIL: the menu did not show"; return 1; }
  }
  leave() {  # the menu's Exit button (centre 125, 236 pixels); the program must then end
    xdotool mousemove --window "$1" 125 236 click 1
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then echo "FAIL: the program did not end"; return 1; fi
    wait "$pid" || { echo "FAIL: exit status $?"; return 1; }
    pid=
  }

  [[ "$(command -v trovalo)" == /usr/games/trovalo ]] || { echo "FAIL: trovalo is not on the PATH"; exit 1; }
  if [[ $mode == --start-and-leave ]]; then
    start
    leave "$menu"
    if [[ ! -f "$user_file" ]]; then echo "FAIL: no settings file in $user_file"; exit 1; fi
    echo "ok: as $(id -un), the settings went to $user_file"
    exit 0
  fi

  # A first start: no settings anywhere yet. Drop Four's button is at 5040,960 twips.
  start
  xdotool mousemove --window "$menu" $(((5040 + 1027) / 15)) $(((960 + 307) / 15)) click 1
  game=$(find_window '^Drop Four$' 10) || { echo "FAIL: Drop Four did not open"; exit 1; }
  sleep 0.5
  photograph "$game" "$TMPDIR/before.png" >/dev/null
  # New game, then a piece dropped over column 4; the computer answers within a few seconds.
  xdotool windowfocus --sync "$game" 2>/dev/null || true
  xdotool key alt+n
  sleep 0.5
  xdotool mousemove --window "$game" $((8 + 48 * 3 + 24)) 20 click 1
  sleep 5
  photograph "$game" "$TMPDIR/after.png" >/dev/null
  changed=$(compare -metric AE "$TMPDIR/before.png" "$TMPDIR/after.png" null: 2>&1 || true)
  if [[ ! "$changed" =~ ^[0-9]+$ || "$changed" -lt 500 ]]; then
    echo "FAIL: the board did not change after the move ($changed pixels)"
    exit 1
  fi
  echo "ok: a move of Drop Four was played ($changed pixels changed)"
  # Stop the game, then leave it by its Exit button's access key (again should the key go
  # astray while the window takes the focus back).
  xdotool windowfocus --sync "$game" 2>/dev/null || true
  xdotool key alt+s
  sleep 0.3
  menu=
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$game" 2>/dev/null || true
    xdotool key alt+x
    if menu=$(find_window '^Trovalo, Version 5.0$' 4); then break; fi
  done
  [[ -n "$menu" ]] || { echo "FAIL: the menu did not come back after Drop Four"; exit 1; }
  sleep 0.3
  leave "$menu"
  if [[ ! -f "$user_file" ]]; then echo "FAIL: no settings file in $user_file"; exit 1; fi
  lines=$(grep -c $'\r$' "$user_file" || true)
  if [[ "$lines" != 23 ]]; then echo "FAIL: the new settings file has $lines lines"; exit 1; fi
  echo "ok: the first start wrote $user_file"

  # A later start reads the user's file and writes it back with nothing lost.
  cp "$smoke/given.ini" "$user_file"
  start
  leave "$menu"
  if ! cmp -s "$user_file" "$smoke/expected.ini"; then
    echo "FAIL: the user's settings file differs from expected.ini"
    diff <(od -c "$smoke/expected.ini") <(od -c "$user_file") | head -20
    exit 1
  fi
  echo "ok: the user's settings were read and written back"
  exit 0
fi

# --- The part run as root: package, install, remove ----------------------------------------
build=$1 smoke=$2
if [[ $(id -u) != 0 ]]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi
if dpkg-query -W -f='${Status}' trovalo 2>/dev/null | grep -q 'ok installed'; then
  echo "SKIP: a trovalo package is installed already and is left alone"
  exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
packages_before=$(dpkg-query -W -f='${Package}\n' | sort)
installed=
# shellcheck disable=SC2317  # called by the trap
cleanup() {
  if [[ -n "$installed" ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y -qq trovalo >/dev/null 2>&1 || true
    # Whatever apt-get brought in with the package goes too.
    local added
    added=$(comm -13 <(echo "$packages_before") <(dpkg-query -W -f='${Package}\n' | sort))
    if [[ -n "$added" ]]; then
      # shellcheck disable=SC2086
      DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y -qq $added >/dev/null 2>&1 || true
    fi
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(echo "$work"/out/trovalo_*.deb)
[[ -f "$deb" ]] || { echo "FAIL: cpack made no package"; exit 1; }
if dpkg-deb -c "$deb" | grep -qi 'trova5\.ini'; then
  echo "FAIL: the package carries a settings file"
  exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libpulse0 libsdl2-2.0-0 fonts-liberation2 fonts-comic-neue libqt6widgets6; do
  if [[ ! "$depends" =~ (^|, )$needed( |,|$) ]]; then
    echo "FAIL: the package does not depend on $needed: $depends"
    exit 1
  fi
done

installed=1
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "$deb" >/dev/null
mapfile -t files < <(dpkg -L trovalo)
id=io.github.trovalo.Trovalo
for path in /usr/games/trovalo /usr/lib/trovalo/trovalo /usr/share/trovalo/trova.hlp \
  /usr/share/trovalo/uhoh.wav /usr/share/trovalo/train.wmf \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$id.png \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man6/trovalo.6.gz \
  /usr/share/doc/trovalo/copyright /usr/share/doc/trovalo/changelog.Debian.gz; do
  if [[ ! -e "$path" ]]; then echo "FAIL: $path is not installed"; exit 1; fi
done
# The program's folder holds the program alone: what it opens is shared data.
if [[ "$(ls -A /usr/lib/trovalo)" != trovalo ]]; then
  echo "FAIL: /usr/lib/trovalo holds more than the program: $(ls -A /usr/lib/trovalo | tr '\n' ' ')"
  exit 1
fi
echo "ok: installed ${#files[@]} paths"
installed_folders() { find /usr/lib/trovalo /usr/share/trovalo | sort; }
folders_before=$(installed_folders)

# The program runs as an ordinary user, for whom the program folder cannot be written.
mkdir -p "$work/user/home" "$work/user/config" "$work/user/tmp"
chown -R nobody "$work/user"
status=0
# -noreset: the program is started again right after it ended, when a resetting display
# would refuse it.
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env HOME="$work/user/home" XDG_CONFIG_HOME="$work/user/config" TMPDIR="$work/user/tmp" \
  PATH=/usr/games:/usr/bin:/bin \
  xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$here/install.sh" --play "$smoke" || status=1

# Root could write into the installed folders, and must not either.
mkdir -p "$work/root/config" "$work/root/tmp"
env HOME="$work/root" XDG_CONFIG_HOME="$work/root/config" TMPDIR="$work/root/tmp" \
  PATH=/usr/games:/usr/bin:/bin \
  xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$here/install.sh" --start-and-leave || status=1
if [[ "$(installed_folders)" != "$folders_before" ]]; then
  echo "FAIL: the program wrote into its installed folders:"
  diff <(echo "$folders_before") <(installed_folders) || true
  status=1
fi

# Removed, then purged (by dpkg: a package installed from a file and removed is no longer
# known to apt); it has no configuration of its own to keep in between.
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 remove -y -qq trovalo >/dev/null
dpkg --purge trovalo >/dev/null 2>&1
installed=
if dpkg-query -W -f='${Status}' trovalo 2>/dev/null | grep -q 'installed\|config-files'; then
  echo "FAIL: dpkg still knows the package after the purge"
  status=1
fi
left=()
for path in "${files[@]}"; do
  [[ -d "$path" ]] && continue
  if [[ -e "$path" || -L "$path" ]]; then left+=("$path"); fi
done
for folder in /usr/lib/trovalo /usr/share/trovalo /usr/share/doc/trovalo; do
  [[ -e $folder ]] && left+=("$folder")
done
if [[ ${#left[@]} -gt 0 ]]; then
  echo "FAIL: left behind after removal: ${left[*]}"
  status=1
else
  echo "ok: the package and its files are gone"
fi
exit $status
