#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page "Klasse" against the real spreadsheets: LibreOffice Calc and Gnumeric from Debian's
# packages on a virtual X server, in the German and the US English locale. A class is copied in
# the spreadsheet, pasted into Ferolim's window, its results copied back into the sheet and read
# from the cells there (tests/spreadsheets/roundtrip.py says what is checked). Screenshots and
# logs are in build-test/spreadsheet-test/. Where the browser site is built (scripts/web.sh
# --build-only writes build-web/site), Chromium in English does the same beside LibreOffice.
# Usage: scripts/spreadsheet-test.sh [BUILD]   (BUILD: a build with the program, build-test)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh
source scripts/xvfb.sh

build=${1:-build-test}
program=$build/app/ferolim
step "Installing missing packages for the spreadsheet test" scripts/install-deps.sh spreadsheets
[ -x "$program" ] || { echo "spreadsheet-test: no program at $program; build it first" >&2; exit 1; }
work=$(pwd)/$build/spreadsheet-test
rm -rf "$work"
mkdir -p "$work"

cleanup() {
  [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb "$work" -screen 0 1600x1000x24
status=0
for locale in de_DE.UTF-8 en_US.UTF-8; do
  mkdir -p "$work/$locale"
  # LibreOffice's Python bridge is Debian's python3-uno, for Debian's own Python.
  site=
  [ ! -s build-web/site/index.html ] || site=$(pwd)/build-web/site
  timeout 600 dbus-run-session -- /usr/bin/python3 tests/spreadsheets/roundtrip.py \
    "$(pwd)/$program" "$work/$locale" "$locale" ${site:+"$site"} || status=1
done
exit "$status"
