#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Ferolim in build/ and starts it. Without a display it starts
# the program under a virtual X server (Xvfb), waits for its window, writes a screenshot to
# out/ferolim.png and ends both again; nothing of them is left behind.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh

scripts/install-deps.sh run
# The program alone; the test command builds with its tests in build-test.
cmake -S . -B build -DBUILD_TESTING=OFF -DFEROLIM_BENCH=OFF --log-level=WARNING
cmake --build build --target ferolim -j"$(nproc)"
program=build/app/ferolim

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display found: starting Ferolim under Xvfb and taking a screenshot."
shot="$PWD/out/ferolim.png"
mkdir -p out
scratch=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "start.sh: $*" >&2
  exit 1
}

start_xvfb "$scratch" -screen 0 1280x900x24 || fail "Xvfb did not start"
# Without a login session there is no runtime folder; Qt gets a private one, gone afterwards.
[ -n "${XDG_RUNTIME_DIR:-}" ] || { mkdir -m 700 "$scratch/runtime" && export XDG_RUNTIME_DIR="$scratch/runtime"; }

"$program" 2>"$scratch/ferolim.log" &
program_pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Ferolim$' >/dev/null; then
  cat "$scratch/ferolim.log" >&2
  fail "the Ferolim window did not appear"
fi
# The window is mapped; its first paint is done once two screenshots in a row are the same.
import -window root "$scratch/a.png"
for _ in $(seq 50); do
  sleep 0.1
  import -window root "$scratch/b.png"
  [ "$(compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1)" = 0 ] && break
  mv "$scratch/b.png" "$scratch/a.png"
done
mv "$scratch/a.png" "$shot"
cat "$scratch/ferolim.log" >&2
echo "Ferolim ran under Xvfb on display $DISPLAY; screenshot written to $shot"
