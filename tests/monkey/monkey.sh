#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey player in a temporary program folder (the built program's sounds, help
# and pictures beside it) under a virtual display of its own.
# Usage: monkey.sh MONKEY PROGRAM [monkey options]
set -euo pipefail
monkey=$1 program=$2
shift 2

# shellcheck source-path=SCRIPTDIR source=../smoke/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../smoke/lib.sh"
on_display "$monkey" "$program" "$@"

program_folder "$program"
cp "$monkey" "$work/trovalo_monkey"
status=0
"$work/trovalo_monkey" "$@" || status=$?
if (( status > 128 )); then
  echo "CRASH: signal $((status - 128)); the last phase started above is where; replay with the same options"
fi
exit "$status"
