#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a virtual X server of its own, on Qt's X11 platform with the platform
# theme named in FEROLIM_PLATFORM_THEME (gtk3: the look a GNOME desktop gives Qt programs).
# Usage: on_xvfb.sh PROGRAM [ARGUMENT ...]
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"
work=$(mktemp -d)
xvfb_pid=
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work" -screen 0 1280x1024x24 || exit 1
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=${FEROLIM_PLATFORM_THEME:-}
# GLib and GTK keep no frame pointers, so the sanitizers' quick unwinding ends a leak's stack at
# g_malloc; unwound the slow way, it shows whose leak it is (tests/exit/lsan.supp names GTK's own).
if [ -n "${FEROLIM_PLATFORM_THEME:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
fi
"$@"
