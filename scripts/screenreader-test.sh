#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window through a screen reader: Orca listening on a private desktop while real key presses
# drive Ferolim (tests/screenreader/test_orca_speech.py), and the page "Klasse" read over AT-SPI
# (tests/screenreader/test_table_atspi.py). Each run has its own display, buses, speech server
# and Orca in a folder of its own, so that runs beside each other share nothing; it ends only
# what it started. A desktop or an Orca that cannot be started fails the run.
# Usage: scripts/screenreader-test.sh [BUILD_DIR]   (default build-test, made by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh

build=${1:-build-test}
step "Installing missing packages" scripts/install-deps.sh screenreader
if [ ! -x "$build/app/ferolim" ]; then
  step "Configuring $build" cmake -S . -B "$build" -DFEROLIM_WINDOW=ON --log-level=WARNING
  step "Building Ferolim" cmake --build "$build" -j4 --target ferolim
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/ferolim-screenreader.XXXXXX")
step "Orca hears every step (tests/screenreader/test_orca_speech.py)" \
  /usr/bin/python3 tests/screenreader/test_orca_speech.py "$build/app/ferolim" "$work/orca"
step "The page Klasse over AT-SPI (tests/screenreader/test_table_atspi.py)" \
  /usr/bin/python3 tests/screenreader/test_table_atspi.py "$build/app/ferolim" "$work/atspi"
rm -rf "$work"
