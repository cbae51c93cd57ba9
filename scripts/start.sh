#!/usr/bin/env bash
# Installs what is missing, builds Ferolim and starts it. Without a display it starts the
# program under a virtual X server (Xvfb), writes a screenshot and says where.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build -DBUILD_TESTING=OFF -DFEROLIM_BENCH=OFF >/dev/null
cmake --build build --target ferolim -j"$(nproc)"
program=build/app/ferolim

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

shot="$PWD/out/ferolim.png"
mkdir -p out
# Without a login session there is no runtime folder; give Qt a private one.
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR="$(mktemp -d)"
echo "No display found: starting Ferolim under Xvfb and taking a screenshot."
display=":$((100 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" "$program" &
program_pid=$!
sleep 3
DISPLAY="$display" import -window root "$shot"
echo "Ferolim ran under Xvfb on display $display; screenshot written to $shot"
