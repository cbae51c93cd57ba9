#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started from a shell without a display: --help and --version answer with
# status 0, a start without a display or with an unreachable one ends with one clear line and
# status 1 (not Qt's abort), a wrong argument is named with status 2, and Qt's own options still
# work.
# Usage: start_test.sh <ferolim> <version>
set -uo pipefail

program=$1
version=$2
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# No display of any kind, whatever the calling shell has.
run() {  # <arguments>...: runs the program, sets status, fills $out and $err
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$program" "$@" \
    >"$out" 2>"$err"
  status=$?
}

check() {  # <what> <expected status> <expected stdout pattern> <expected stderr pattern>
  local ok=true
  [ "$status" -eq "$2" ] || { echo "  status $status, expected $2"; ok=false; }
  if [ -n "$3" ]; then
    grep -Eq -e "$3" "$out" || { echo "  stdout does not match: $3"; ok=false; }
  else
    [ ! -s "$out" ] || { echo "  stdout not empty"; ok=false; }
  fi
  if [ -n "$4" ]; then
    [ "$(grep -vc '^QStandardPaths: XDG_RUNTIME_DIR' "$err")" -eq 1 ] ||
      { echo "  stderr is not one line"; ok=false; }
    grep -Eq -e "$4" "$err" || { echo "  stderr does not match: $4"; ok=false; }
  else
    ! grep -vq '^QStandardPaths: XDG_RUNTIME_DIR' "$err" || { echo "  stderr not empty"; ok=false; }
  fi
  if $ok; then
    echo "ok: $1"
  else
    echo "FAIL: $1"
    sed 's/^/  stdout: /' "$out"
    sed 's/^/  stderr: /' "$err"
    failures=$((failures + 1))
  fi
}

run --version
check "--version" 0 "^Ferolim ${version//./\\.}\$" ""
[ "$(wc -l <"$out")" -eq 1 ] || { echo "FAIL: --version prints more than one line"; failures=$((failures + 1)); }
run -h
check "-h" 0 "^Aufruf: ferolim" ""
run --help
check "--help" 0 "--version +die Version zeigen" ""

run
check "no display" 1 "" "^ferolim: keine grafische Oberfläche gefunden \(DISPLAY ist nicht gesetzt\)"
# A display number that no X server serves.
number=987
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
run -display ":$number"
check "unreachable display" 1 "" "^ferolim: keine grafische Oberfläche gefunden .*„:$number“"
! grep -q 'Reinstalling' "$err" || { echo "FAIL: Qt's advice to reinstall"; failures=$((failures + 1)); }

run --bogus
check "unknown option" 2 "" "^ferolim: unbekannte Option „--bogus“"
run noten.txt
check "an argument that is not an option" 2 "" "„noten\.txt“"
run -platform
check "a Qt option without its value" 2 "" "„-platform“"

# Qt's options keep working: on the offscreen platform the program starts without a display and
# ends with status 0 on SIGTERM (caught from its first instruction on, so the moment is free).
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen -reverse \
  >"$out" 2>"$err" &
pid=$!
sleep 1
kill -TERM "$pid"
wait "$pid"
status=$?
check "-platform offscreen -reverse, ended by SIGTERM" 0 "" ""

[ "$failures" -eq 0 ] || echo "$failures failed"
exit $((failures > 0))
