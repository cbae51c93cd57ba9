#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: starts Ferolim, its floor (a bare Qt window of the same size with one label,
# bench/startup/floor_window.cpp), galculator and speedcrunch on a private virtual X server in
# paired, interleaved rounds and prints the medians of the time to the mapped window, the time to
# the first complete paint and the resident memory, with Ferolim's ratios against each of them
# and against its goals: the mapped window within 1.5 times the floor's time and half
# galculator's, the resident memory at most 1.5 MiB above the floor's and at most galculator's.
#
# Usage: bench/startup/run.sh [--runs N] [--warmup N] [--quiet-ms N] [--verbose]
#                             [--no-session-bus] [--desktop NAME] [--no-peers]
#                             [--with NAME=COMMAND ...]
#   The programs run as on a GNOME desktop: under a private D-Bus session bus and with
#   XDG_CURRENT_DESKTOP=GNOME, which makes Qt programs look for the GTK theme plugin.
#   --no-session-bus leaves the bus out (each program then looks for one and gives up on its
#   own); --desktop NAME names another desktop, --desktop '' none.
#   --no-peers leaves galculator and speedcrunch out (Ferolim and its floor only), --with adds a
#   program to the rounds, such as an earlier build of Ferolim to compare a change with.
# The build folder is build-bench, or FEROLIM_BUILD_DIR when set.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=15
warmup=2
quiet_ms=250
verbose=()
session_bus=true
desktop=GNOME
peers=(galculator=galculator speedcrunch=speedcrunch)
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --quiet-ms) quiet_ms="$2"; shift 2 ;;
    --verbose) verbose=(--verbose); shift ;;
    --no-session-bus) session_bus=false; shift ;;
    --desktop) desktop="$2"; shift 2 ;;
    --no-peers) peers=(); shift ;;
    --with) extra+=("$2"); shift 2 ;;
    *) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
build="${FEROLIM_BUILD_DIR:-build-bench}"

# What the benchmark needs beyond the program itself: the two peers, the probe's libraries,
# Google Benchmark (the build's bench/ folder needs it), dbus-daemon for the session bus, and
# the GTK theme plugin that Debian installs with Qt 6 (a recommendation of libqt6gui6), as a
# desktop has it.
scripts/install-deps.sh run
wanted=(galculator speedcrunch libxcb-damage0-dev pkg-config dbus-daemon qt6-gtk-platformtheme
  libbenchmark-dev)
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages with apt-get: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target ferolim floor_window startup_probe -j2 >/dev/null
ferolim="$PWD/$build/app/ferolim"
floor="$PWD/$build/bench/startup/floor_window"
probe="$PWD/$build/bench/startup/startup_probe"

# A private X server and a fresh home, the same for every program: no window manager, no
# settings left by earlier runs. The warm-up rounds fill what every start after them finds
# ready (page cache, font caches, GTK's GL visual cache on the root window).
scratch="$(mktemp -d)"
mkdir -m 700 "$scratch/home" "$scratch/runtime"
mkdir "$scratch/home/.config"
display_number=$((200 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$((display_number + 1)); done
Xvfb ":$display_number" -screen 0 1280x900x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display_number" ] && break
  sleep 0.05
done

if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then lang=de_DE.UTF-8; else lang=C.UTF-8; fi
environment=(env -i "PATH=$PATH" "HOME=$scratch/home" "XDG_RUNTIME_DIR=$scratch/runtime"
  "DISPLAY=:$display_number" "LANG=$lang")
if [ -n "$desktop" ]; then
  environment+=("XDG_CURRENT_DESKTOP=$desktop")
fi
wrapper=()
if $session_bus; then
  wrapper=(dbus-run-session --)
fi

echo "Start-up benchmark: $runs rounds after $warmup warm-up rounds on display :$display_number" \
  "(LANG=$lang, session bus: $session_bus, desktop: ${desktop:-none})"
"${environment[@]}" "${wrapper[@]}" "$probe" --runs "$runs" --warmup "$warmup" \
  --quiet-ms "$quiet_ms" "${verbose[@]}" \
  --goal floor:map:1.5 --goal floor:rss-above:1.5 --goal galculator:map:0.5 \
  --goal galculator:rss:1.0 \
  "ferolim=$ferolim" "floor=$floor" "${peers[@]}" "${extra[@]}" \
  2> >(grep -v -e '^\[galculator\]' -e '^QStandardPaths' -e '^dbus-daemon' -e '^SpiRegistry' -e '^X connection to' >&2)
