#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the metainfo as the desktop's own tools check them, and the metainfo's
# screenshots as pictures kept in the repository.
# Usage: validate.sh DESKTOP_FILE METAINFO_FILE SCREENSHOT_FOLDER
set -euo pipefail
desktop=$1 metainfo=$2 shots=$3
status=0

# desktop-file-validate reports hints and warnings with a zero status: any output is a fault.
report=$(desktop-file-validate "$desktop" 2>&1) || true
if [[ -n "$report" ]]; then
  echo "FAIL: desktop-file-validate: $report"
  status=1
fi

# The strict check reports errors, warnings, infos and pedantic hints alike: any is a fault.
report=$(appstreamcli validate --strict --no-net --no-color "$metainfo" 2>&1) || true
findings=$(grep -E '^[EWIP]: ' <<<"$report" || true)
if [[ -n "$findings" || "$report" != *"Validation was successful"* ]]; then
  echo "FAIL: appstreamcli validate --strict:"
  echo "$report"
  status=1
fi

# Every screenshot named in the metainfo is one of the pictures in the repository.
mapfile -t images < <(sed -n 's#.*<image[^>]*>\(.*\)</image>.*#\1#p' "$metainfo")
if [[ ${#images[@]} -eq 0 ]]; then
  echo "FAIL: the metainfo names no screenshot"
  status=1
fi
for image in "${images[@]}"; do
  if [[ ! -f "$shots/${image##*/}" ]]; then
    echo "FAIL: $image is not a picture in $shots"
    status=1
  fi
done
exit $status
