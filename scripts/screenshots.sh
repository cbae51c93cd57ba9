#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes PNG screenshots of Ferolim into docs/screenshots/, as a German desktop shows it:
# - each of the six pages at start, at 96 and at 120 dots per inch
#   (96dpi-1-noten-mit-wichtung.png to 120dpi-5-info.png, the page "Klasse" as 96dpi-6-klasse.png
#   and 120dpi-6-klasse.png), and the Info text scrolled to its end (96dpi-5-info-ende.png,
#   120dpi-5-info-ende.png);
# - the two weighted pages after a calculation typed in by keyboard, at 96 dpi
#   (beispiel-1-noten-mit-wichtung.png, beispiel-2-punkte-mit-wichtung.png), the first with its
#   Rechenweg shown over the result (rechenweg-1-...png), and the grade page with a mistyped
#   grade, marked, and the reason shown over the result (fehler-1-...png);
# - the page "Klasse" with a class pasted from the clipboard as a spreadsheet copies it
#   (beispiel-6-klasse.png), and a class whose ties are decided by keyboard, with the
#   Notenspiegel open (notenspiegel-6-klasse.png).
# It runs the program under a virtual X server (Xvfb) and works it with keys as a user would.
# Needs Xvfb, xdotool, ImageMagick and xclip: scripts/install-deps.sh test installs them.
# Usage: scripts/screenshots.sh [build folder, default build] [shot ...]
#   shot: pages96, pages120, examples, class, notenspiegel (default: all of them)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh

build=${1:-build}
for tool in Xvfb xdotool import compare xclip; do
  command -v "$tool" >/dev/null ||
    { echo "screenshots: $tool is missing; run scripts/install-deps.sh test" >&2; exit 2; }
done
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S . -B "$build" -DBUILD_TESTING=OFF -DFEROLIM_BENCH=OFF >/dev/null
cmake --build "$build" --target ferolim -j"$(nproc)"
program=$(realpath "$build/app/ferolim")

# In the order of the tabs; the page "Klasse" came after Info had its number.
pages=(1-noten-mit-wichtung 2-punkte-mit-wichtung 3-notendurchschnitt 4-punktedurchschnitt
  6-klasse 5-info)
out=docs/screenshots
mkdir -p "$out"

work=$(mktemp -d)
program_pid=
xvfb_pid=
window=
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

# Starts a virtual X server at the given resolution and Ferolim on it; sets `window`.
start_at() {
  local dpi=$1
  start_xvfb "$work" -screen 0 1280x900x24 -dpi "$dpi" || fail "Xvfb did not start"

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
}

stop() {
  kill -TERM "$program_pid"
  wait "$program_pid" || fail "Ferolim ended with status $? on SIGTERM"
  program_pid=
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

# Writes the window into the file; when a second file is given, the two pictures must differ
# (else the step before, named by the third argument, did nothing).
shoot() {
  import -window "$window" -strip "$1"
  if [ -n "${2:-}" ] && [ "$(compare -metric AE "$2" "$1" null: 2>&1 || true)" = 0 ]; then
    fail "$3"
  fi
  echo "screenshots: $1"
}

# Writes the screen where the main window lies into the file: a tooltip is a window of its own.
# With a second argument, up to that many rows below the window too, as far as a window (the
# tooltip) covers the empty screen there.
shoot_screen() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local below=0 box box_height box_top
  if [ -n "${2:-}" ]; then
    import -window root -crop "${WIDTH}x${2}+${X}+$((Y + HEIGHT))" +repage "$work/below.png"
    box=$(convert "$work/below.png" -fuzz 1% -trim -format "%h %Y" info: 2>/dev/null || true)
    read -r box_height box_top <<<"${box:-0 0}"
    [ "${box_height:-0}" -le 1 ] || below=$((box_top + box_height))
  fi
  import -window root -crop "${WIDTH}x$((HEIGHT + below))+${X}+${Y}" +repage -strip "$1"
}

keys() {
  xdotool key --clearmodifiers --delay 30 "$@"
  sleep 0.5
}

shoot_pages_at() {
  local dpi=$1 page shot previous=
  start_at "$dpi"
  for page in "${!pages[@]}"; do
    shot="$out/${dpi}dpi-${pages[page]}.png"
    shoot "$shot" "$previous" "Ctrl+Tab did not bring page $((page + 1)) to the front at $dpi dpi"
    previous=$shot
    [ "$page" -eq $((${#pages[@]} - 1)) ] || keys ctrl+Tab
  done

  # The Info text is longer than its box: one more picture with it scrolled to the end, by the
  # mouse wheel over the middle of the window, where the text box lies.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click --repeat 20 5
  sleep 0.5
  shoot "$out/${dpi}dpi-5-info-ende.png" "$previous" "the Info text did not scroll at $dpi dpi"
  stop
}

# Tab presses that take the focus from the field after the last typed one to the calculate
# button: the remaining fields of the page are tab stops, the display fields are not.
tabs() {
  local count=$1 presses=()
  for _ in $(seq "$count"); do presses+=(Tab); done
  keys "${presses[@]}"
}

shoot_examples() {
  local before="$work/before.png"
  start_at 96
  # "Noten mit Wichtung" as it starts ("eine" class test, 30 %): class test 3, other grades
  # 4, 3, 5, 3; the focus then waits in L5_Edit1, 35 tab stops before "Berechne Note".
  keys 3 4 3 5 3
  tabs 35
  import -window "$window" "$before"
  keys Return
  shoot "$out/beispiel-1-noten-mit-wichtung.png" "$before" "Berechne Note did not calculate"

  # The pointer over the main result field brings up the page's Rechenweg.
  xdotool mousemove --window "$window" 225 446
  sleep 3
  shoot_screen "$work/rechenweg.png"
  [ "$(compare -metric AE "$out/beispiel-1-noten-mit-wichtung.png" "$work/rechenweg.png" null: \
    2>&1 || true)" != 0 ] || fail "the pointer over the result showed no Rechenweg"
  shoot_screen "$out/rechenweg-1-noten-mit-wichtung.png" 120
  echo "screenshots: $out/rechenweg-1-noten-mit-wichtung.png"
  xdotool mousemove --window "$window" 1 1
  sleep 1

  # The same page with a mistyped grade: "Neue Eingabe" (Return), then 3, 4, 7, 5, 3. The error
  # marks the refused field, and the pointer over the main result field shows why.
  keys Return
  keys 3 4 7 5 3
  tabs 35
  keys Return
  xdotool mousemove --window "$window" 225 446
  sleep 3
  shoot_screen "$out/fehler-1-noten-mit-wichtung.png"
  [ "$(compare -metric AE "$out/beispiel-1-noten-mit-wichtung.png" \
    "$out/fehler-1-noten-mit-wichtung.png" null: 2>&1 || true)" != 0 ] ||
    fail "the mistyped grade gave no error display"
  echo "screenshots: $out/fehler-1-noten-mit-wichtung.png"
  xdotool mousemove --window "$window" 1 1

  # The Info page's points example: exam 12 at 40 %, other points 09, 12, 10, 08; the focus
  # then waits in P5_Edit2, 12 tab stops before "Berechne Punkte".
  keys ctrl+Tab
  keys 1 2 0 9 1 2 1 0 0 8
  tabs 12
  import -window "$window" "$before"
  keys Return
  shoot "$out/beispiel-2-punkte-mit-wichtung.png" "$before" "Berechne Punkte did not calculate"
  stop
}

# One spreadsheet row as LibreOffice Calc copies it: cells between tabs, a Windows line end.
row() {
  local IFS=$'\t'
  printf '%s\r\n' "$*"
}

# A class as LibreOffice Calc copies it put on the clipboard: the title row, then the student
# rows read from standard input.
copy_class() {
  {
    row Name "KA 1" "KA 2" "sonstige Noten"
    cat
  } | xclip -selection clipboard
}

# Starts Ferolim at 96 dpi and opens the page "Klasse" by keyboard, two class tests chosen.
open_class_page() {
  start_at 96
  keys ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab alt+z
}

# A class as LibreOffice Calc copies it (tabs, Windows line ends, a title row), pasted with
# Ctrl+V into the page "Klasse" with two class tests chosen; the second student is selected.
shoot_class() {
  local before="$work/before.png"
  open_class_page
  {
    row "Anna Becker" 3 2 4 3 5 3
    row "Ben Schulz" 1 2 2 1 2
    row "Carla Dietz" 4 4 3 7 4
    row "Deniz Kaya" 2 3 2 2 3 2 1
    row "Emil Fischer" 2- 3 3
    row "Fatma Yilmaz" 1 1 1 2
  } | copy_class
  import -window "$window" "$before"
  keys ctrl+v Down
  shoot "$out/beispiel-6-klasse.png" "$before" "Ctrl+V pasted no class"
  stop
}

# A class with two ties, pasted with two class tests chosen: the first tie decided by its
# digit, the Notenspiegel opened with Alt+S.
shoot_notenspiegel() {
  local before="$work/before.png"
  open_class_page
  {
    row "Anna Becker" 3 2 4 3 5 3
    row "Ben Schulz" 1 2 2 1 2
    row "Hanna Graf" 2 3 2 3
    row "Carla Dietz" 4 4 3 7 4
    row "Deniz Kaya" 2 3 2 2 3 2 1
    row "Ida Wolf" 3 4 3 4
    row "Fatma Yilmaz" 1 1 1 2
  } | copy_class
  keys ctrl+v Down Down 3
  import -window "$window" "$before"
  keys alt+s
  shoot "$out/notenspiegel-6-klasse.png" "$before" "Alt+S opened no Notenspiegel"
  stop
}

shots=("${@:2}")
[ "${#shots[@]}" -gt 0 ] || shots=(pages96 pages120 examples class notenspiegel)
for shot in "${shots[@]}"; do
  case $shot in
    pages96) shoot_pages_at 96 ;;
    pages120) shoot_pages_at 120 ;;
    examples) shoot_examples ;;
    class) shoot_class ;;
    notenspiegel) shoot_notenspiegel ;;
    *) fail "no shot named $shot" ;;
  esac
done
