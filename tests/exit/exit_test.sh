#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program and ends it from outside, then checks that it ended on its own with
# exit status 0. In the sanitizer build LeakSanitizer checks at that exit that nothing of the
# program's own leaked (a leak turns the status non-zero).
#
# Usage: exit_test.sh sigterm <ferolim> <delay seconds>...
#          under Xvfb: SIGTERM each delay after the window appeared; the program makes it an
#          orderly quit.
#        exit_test.sh close <ferolim> <ferolim_close_window>
#          under Xvfb: waits for the window, types into it, then closes it like its close box.
#        exit_test.sh valgrind <ferolim> <ferolim_close_window> <valgrind suppressions> [bus]
#          under valgrind and Xvfb, closed once the window is up: no definite leak of the
#          program's own. With "bus" the program finds a private D-Bus session bus, as on every
#          desktop (Qt's accessibility bridge then connects to it); without, none.
#
# Whether a session bus can be reached is the test's choice, never the machine's: by default the
# program gets an address where no bus listens, so that libdbus neither finds the caller's bus
# nor starts one of its own.
set -uo pipefail

mode=$1
program=$2
shift 2
failures=0
scratch=$(mktemp -d)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus"
bus=
xvfb=
trap '[ -z "$bus" ] || kill "$bus" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT

# A private session bus of our own, gone with the test.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/bus" 2>/dev/null &
  bus=$!
  for _ in $(seq 100); do
    [ -s "$scratch/bus" ] && break
    sleep 0.1
  done
  [ -s "$scratch/bus" ] || { echo "FAIL: dbus-daemon did not start"; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
}

# A virtual X server of our own for the tests that need a real window system.
start_xvfb() {
  # Xvfb picks a free display itself and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  [ -s "$scratch/display" ] || { echo "FAIL: Xvfb did not start:"; cat "$scratch/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n 1 "$scratch/display")"
}

wait_for_window() {  # <pid> <timeout seconds>: prints the id of the program's shown window
  local id
  id=$(timeout "$2" xdotool search --sync --onlyvisible --name '^Ferolim$' | head -n 1)
  [ -n "$id" ] && echo "$id"
}

# A class test and 39 grades into Noten_W: the focus then reaches the calculate button, and Enter
# calculates, so that the window is closed while the page shows its result.
calculate_on_noten_w() {  # <window id>
  xdotool windowfocus --sync "$1" type --delay 15 "$(printf '3%.0s' $(seq 40))"
  xdotool key Return
  sleep "${2:-0.3}"
}

# Everything the program writes to stderr; it must stay silent but for Qt's note on a missing
# runtime directory (no login session in CI).
messages=$scratch/messages
: >"$messages"

expect_zero() {  # <what> <status>
  local unexpected
  unexpected=$(grep -v "^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '.*'$" "$messages")
  if [ "$2" -ne 0 ]; then
    echo "FAIL: $1: exit status $2, expected 0"
    failures=$((failures + 1))
  elif [ -n "$unexpected" ]; then
    echo "FAIL: $1: the program wrote to stderr"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
  [ -z "$unexpected" ] || echo "$unexpected"
  : >"$messages"
}

case "$mode" in
  sigterm)
    start_xvfb
    for delay in "$@"; do
      QT_QPA_PLATFORM=xcb "$program" 2>"$messages" &
      pid=$!
      if ! wait_for_window "$pid" 20 >/dev/null; then
        echo "FAIL: the window never appeared"
        kill -KILL "$pid" 2>/dev/null
        failures=$((failures + 1))
        continue
      fi
      sleep "$delay"
      kill -TERM "$pid"
      wait "$pid"
      expect_zero "SIGTERM ${delay}s after the window appeared" $?
    done
    ;;
  close)
    closer=$1
    start_xvfb
    for scenario in at-once after-typing; do
      QT_QPA_PLATFORM=xcb "$program" 2>"$messages" &
      pid=$!
      if ! window=$(wait_for_window "$pid" 20); then
        echo "FAIL: $scenario: the window never appeared"
        kill -KILL "$pid" 2>/dev/null
        failures=$((failures + 1))
        continue
      fi
      [ "$scenario" = after-typing ] && calculate_on_noten_w "$window"

      "$closer" "$window"
      timeout 20 tail --pid="$pid" -f /dev/null
      wait "$pid"
      expect_zero "closing the window ($scenario)" $?
    done
    ;;
  valgrind)
    closer=$1
    suppressions=$2
    bus_kind=no
    if [ "${3:-}" = bus ]; then
      start_session_bus
      bus_kind="a private"
    fi
    start_xvfb
    log=$scratch/valgrind.log
    QT_QPA_PLATFORM=xcb valgrind --leak-check=full --errors-for-leak-kinds=definite \
      --child-silent-after-fork=yes \
      --error-exitcode=99 --suppressions="$suppressions" --log-file="$log" "$program" &
    pid=$!
    if window=$(wait_for_window "$pid" 120); then
      calculate_on_noten_w "$window" 3
      "$closer" "$window"
    else
      echo "FAIL: the window never appeared under valgrind"
      kill -TERM "$pid"
    fi
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
      sed -n '/definitely lost in/,/^==[0-9]*== $/p' "$log"
      tail -n 20 "$log"
    fi
    grep -E 'definitely lost:|ERROR SUMMARY' "$log"
    expect_zero "closed under valgrind, $bus_kind session bus, no definite leak" "$status"
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
exit $((failures > 0))
