#!/usr/bin/env bash
# Writes a PNG screenshot of each of Ferolim's five pages, as a German desktop shows them at 96
# and at 120 dots per inch, into docs/screenshots/ (96dpi-1-noten-mit-wichtung.png and so on, and
# the Info text scrolled to its end).
# It runs the program under a virtual X server (Xvfb) and switches pages with Ctrl+Tab, as a
# user would. Needs Xvfb, xdotool and ImageMagick: scripts/install-deps.sh test installs them.
# Usage: scripts/screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null ||
    { echo "screenshots: $tool is missing; run scripts/install-deps.sh test" >&2; exit 2; }
done
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S . -B "$build" -DBUILD_TESTING=OFF -DFEROLIM_BENCH=OFF >/dev/null
cmake --build "$build" --target ferolim -j"$(nproc)"
program=$(realpath "$build/app/ferolim")

pages=(noten-mit-wichtung punkte-mit-wichtung notendurchschnitt punktedurchschnitt info)
out=docs/screenshots
mkdir -p "$out"

work=$(mktemp -d)
program_pid=
xvfb_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "screenshots: FAILED: $*" >&2
  exit 1
}

shoot_at() {
  local dpi=$1 window page shot previous=
  # Xvfb picks a free display number itself and writes it to descriptor 3 once it is ready.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -dpi "$dpi" -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"

  # QT_FONT_DPI is the logical resolution that a desktop's display settings give Qt programs
  # (as Xft.dpi does); the German locale gives the decimal comma.
  LC_ALL=de_DE.UTF-8 LANGUAGE=de QT_QPA_PLATFORM=xcb QT_FONT_DPI="$dpi" "$program" \
    >"$work/ferolim.log" 2>&1 &
  program_pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --limit 1 --name '^Ferolim$') ||
    { cat "$work/ferolim.log" >&2; fail "no Ferolim window appeared at $dpi dpi"; }
  # There is no window manager to hand the focus over, so give it to the window directly.
  xdotool windowfocus --sync "$window"
  sleep 1

  for page in "${!pages[@]}"; do
    shot="$out/${dpi}dpi-$((page + 1))-${pages[page]}.png"
    import -window "$window" -strip "$shot"
    if [ -n "$previous" ] &&
      [ "$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)" = 0 ]; then
      fail "Ctrl+Tab did not bring page $((page + 1)) to the front at $dpi dpi"
    fi
    echo "screenshots: $shot"
    previous=$shot
    if [ "$page" -lt $((${#pages[@]} - 1)) ]; then
      xdotool key --clearmodifiers ctrl+Tab
      sleep 0.5
    fi
  done

  # The Info text is longer than its box: one more picture with it scrolled to the end, by the
  # mouse wheel over the middle of the window, where the text box lies.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click --repeat 20 5
  sleep 0.5
  shot="$out/${dpi}dpi-5-info-ende.png"
  import -window "$window" -strip "$shot"
  [ "$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)" != 0 ] ||
    fail "the Info text did not scroll at $dpi dpi"
  echo "screenshots: $shot"

  kill -TERM "$program_pid"
  wait "$program_pid" || fail "Ferolim ended with status $? on SIGTERM"
  program_pid=
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

shoot_at 96
shoot_at 120
