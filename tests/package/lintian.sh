#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian's own checker sees it: no error and no warning. The package
# carries its overrides, each with its reason, in /usr/share/lintian/overrides/trovalo.
# Usage: lintian.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(echo "$work"/trovalo_*.deb)
[[ -f "$deb" ]] || { echo "FAIL: cpack made no package"; exit 1; }
report=$(lintian --no-cfg --display-info --show-overrides "$deb" 2>&1) || true
echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings"
  exit 1
fi
echo "ok: lintian reports no error and no warning"
