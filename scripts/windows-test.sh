#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `condition && pass … || fail …` is safe here, as pass never fails.
# shellcheck disable=SC2015
# Tests Ferolim for Windows under Wine, in a Wine prefix of its own inside the build folder:
# - Ferolim.exe is one file: it imports Windows system DLLs only, carries its icon (the 32 x 32
#   16-colour picture first) and version information; the portable zip holds it alone;
# - Ferolim.exe on a virtual X server, its controls found by their layout names (the program
#   answers where each is, --answer-places): a 7 turns the result field red, and the Info page's
#   two worked examples typed in give 3,375 and 3, and 10,650 and 11, read back from screenshots;
#   at 96, 120 and 144 dpi every tab lies inside the tab bar without scroll arrows, and on the
#   page "Klasse" a class pasted through the clipboard shows its first student right under the
#   column titles and "Ergebnisse kopieren" gives the Linux program's results byte for byte; a
#   screenshot of every page at each resolution;
# - the core's GoogleTest suite and the window's Qt Test suites (offscreen platform), built for
#   Windows, pass under Wine;
# - the installer, run silently for all users and for the current user, puts the program where
#   it starts, and the uninstaller leaves nothing behind.
# Wine lacks Arial, Times New Roman and Courier New; the prefix replaces them with the Liberation
# fonts of the same metrics.
# Every wait has a time limit. A step that fails stops the programs it started; a program that
# shows no window ends the run, as the steps after it need one. The run always ends, with the
# failed steps named, and stops whatever it started in Wine on any exit.
# Usage: scripts/windows-test.sh <build folder>   (scripts/windows.sh --test builds first)
set -eEuo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
# A question to a program that has ended fails instead of ending this script.
trap '' PIPE
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
build=$(realpath "${1:-build-windows}")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
exe=$build/app/Ferolim.exe
setup=$build/Ferolim-$version-Setup.exe
zip=$build/Ferolim-$version-portable.zip
work=$build/wine-test
rm -rf "$work"
mkdir -p "$work"

export WINEPREFIX=$build/wine-prefix WINEARCH=win64 WINEDEBUG=-all
# No prompts for Wine's Mono and Gecko (nothing here needs them), and no menu entries or
# desktop files of the installed program on this Linux desktop. No debugger either: a program
# that crashes ends at once with Wine's one-line report ("Unhandled page fault ..."). Once, on
# a busy machine, one of Wine's own services crashed as a test started, and the debugger Wine
# started for it never ended, so every later program waited behind it.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d"
# A German desktop: Wine takes its locale from here, and the results show a decimal comma.
export LC_ALL=de_DE.UTF-8 LANGUAGE=de
# ImageMagick's tools (import, convert) start a thread per core; on a machine busy with other
# builds those threads wait on each other so long that a screenshot once took more than 30 s.
# The pictures here are small: one thread does them at once.
export MAGICK_THREAD_LIMIT=1

# Time limits: nothing here waits without one, so the test always ends and names the step that
# failed. Wine and the program may start slowly on a busy machine; none of these is reached when
# all is well.
window_limit=60   # for the program's window to appear
wine_limit=60     # for a short Wine command (reg, taskkill)
setup_limit=180   # for making the prefix, for the installer and for the uninstaller
wait_limit=90     # for every program in the prefix to end (wineserver -w)
test_limit=120    # for one test of the suites, under ctest (each takes seconds)
suites_limit=600  # for all of them (about two minutes)

failures=0
step_name=
step_failures=0
failed_steps=()
pass() { echo "  ok    $*"; }
fail() {
  echo "  FAIL  $*" >&2
  failures=$((failures + 1))
  step_failures=$((step_failures + 1))
}
# A step that failed leaves nothing running that the next one could wait for.
end_step() {
  if [ "$step_failures" -gt 0 ]; then
    failed_steps+=("$step_name")
    stop_wine
  fi
  step_failures=0
}
section() {
  end_step
  step_name=$*
  printf '\n[%s] %s\n' "$(date +%H:%M:%S)" "$*"
}

xvfb_pid=
program_pid=
# Waits for the process PID to end, at most SECONDS (default 5); fails when it still runs.
wait_gone() {
  local _
  for _ in $(seq $((${2:-5} * 10))); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  ! kill -0 "$1" 2>/dev/null
}
# Stops the program started last and then every other program in this Wine prefix.
stop_wine() {
  exec 5>&-
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait_gone "$program_pid" || true
    kill -KILL "$program_pid" 2>/dev/null || true
    program_pid=
  fi
  timeout 30 wineserver -k 2>/dev/null || true
}

# Waits until no program runs in the prefix any more; what still runs after the time limit is
# stopped, and the step fails.
wait_for_wine() {
  if ! timeout "$wait_limit" wineserver -w 2>/dev/null; then
    fail "a program was still running in Wine after ${wait_limit} s and has been stopped"
    stop_wine
  fi
}
wine_bounded() {
  timeout -k 5 "$wine_limit" wine "$@"
}

# Ends the run: names the steps that failed and leaves nothing running.
finish() {
  section "Result"
  finished=1
  echo "  screenshots and logs: $work"
  if [ "$failures" -gt 0 ]; then
    echo "windows-test: $failures check(s) FAILED, in: $(printf '%s; ' "${failed_steps[@]}" |
      sed 's/; $//')" >&2
    exit 1
  fi
  echo "windows-test: every check passed"
}
# Without a prefix or a program that shows its window, the steps after this one cannot be tried.
give_up() {
  echo "  the steps after this one are left out" >&2
  finish
}

# On any exit: nothing of this run is left running, and an early end names its step.
finished=0
failed_command=
on_exit() {
  local status=$?
  stop_wine
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  if [ "$finished" -eq 0 ]; then
    echo "windows-test: ended early, in the step \"$step_name\"" \
      "(status $status${failed_command:+, after: $failed_command})" >&2
  fi
}
trap on_exit EXIT
trap 'failed_command=$BASH_COMMAND' ERR
trap 'exit 130' INT
trap 'exit 143' TERM

# --- the files ------------------------------------------------------------------------------
section "Ferolim.exe, the installer and the zip"
for file in "$exe" "$setup" "$zip"; do
  [ -f "$file" ] || { echo "windows-test: $file is missing; run scripts/windows.sh" >&2; exit 1; }
done
grep -q '^BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt" ||
  { echo "windows-test: $build has no tests; run scripts/windows.sh --test" >&2; exit 1; }
stripped=$build/packaging/windows/stage/Ferolim.exe
echo "  Ferolim.exe: $(du -k "$stripped" | cut -f1) KB stripped, $(du -k "$setup" | cut -f1) KB installer"

# Windows ships these; anything else (Qt, libstdc++, libgcc, winpthread) would have to lie
# beside the program.
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -uf)
foreign=$(grep -viE '^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|shcore|userenv|netapi32|comdlg32|wtsapi32|setupapi|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|dcomp|crypt32|bcrypt|authz|mpr|msvcrt|ucrtbase|ntdll|api-ms-win-[a-z0-9-]+)\.dll$' <<<"$imports" || true)
if [ -z "$foreign" ]; then
  pass "imports only Windows DLLs: $(tr '\n' ' ' <<<"$imports")"
else
  fail "imports DLLs that Windows does not have: $(tr '\n' ' ' <<<"$foreign")"
fi

resources=$(wrestool -l "$exe")
grep -q 'type=14' <<<"$resources" && grep -q 'type=16' <<<"$resources" &&
  pass "has an icon and version information" || fail "icon or version resource missing"
wrestool -x -t 14 "$exe" -o "$work/ferolim.ico"
first_icon=$(icotool -l "$work/ferolim.ico" | head -n 1)
if grep -q -- '--width=32 --height=32 --bit-depth=4' <<<"$first_icon"; then
  pass "the icon starts with the 32 x 32 16-colour picture ($(icotool -l "$work/ferolim.ico" | wc -l) sizes)"
else
  fail "the icon's first picture is $first_icon"
fi
# Version information is UTF-16; the product name and version read as plain text without NULs.
version_text=$(wrestool -x --raw -t 16 "$exe" | tr -d '\0')
for text in "ProductName" "Ferolim" "ProductVersion$version" "GPL-3.0-or-later"; do
  grep -qF "$text" <<<"$version_text" || fail "version information lacks $text"
done

if [ "$(unzip -Z1 "$zip")" = "Ferolim.exe" ] &&
  unzip -p "$zip" Ferolim.exe | cmp -s - "$stripped"; then
  pass "the portable zip holds Ferolim.exe alone"
else
  fail "the portable zip holds: $(unzip -Z1 "$zip" | tr '\n' ' ')"
fi

# --- the Wine prefix ------------------------------------------------------------------------
section "Wine prefix $WINEPREFIX"
stop_wine
rm -rf "$WINEPREFIX"
start_xvfb "$work" -screen 0 1280x1024x24 -dpi 96 ||
  { echo "windows-test: Xvfb did not start" >&2; exit 1; }

make_prefix() {
  timeout -k 5 "$setup_limit" wineboot -i >"$work/wineboot.log" 2>&1 || return
  # Wine links the user's Desktop, Documents and other folders to the Linux home folder (the
  # Desktop to the home itself where it has no Desktop folder). The installer's desktop shortcut
  # would then land in the home that every other test run on this machine shares, and one run's
  # uninstaller would take away the shortcut another run is checking. This prefix's folders are
  # its own.
  local link
  for link in "$WINEPREFIX/drive_c/users/"*/*; do
    [ -L "$link" ] || continue
    rm "$link"
    mkdir "$link"
  done
  mkdir -p "$WINEPREFIX/drive_c/qt-fonts"
  cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$WINEPREFIX/drive_c/qt-fonts/"
  # Every setting in one regedit, as each Wine command starts Wine's services anew, which takes
  # ten seconds on a busy machine:
  # - the fonts Wine lacks, by their metric twins;
  # - the window tests run on Qt's offscreen platform, which on Windows reads its fonts from the
  #   folder in QT_QPA_FONTDIR instead of asking Windows. Liberation Sans alone there stands in
  #   for every face the window names, as Arial's metric twin; Qt's messages go to standard
  #   error rather than to a debugger. Wine passes no QT_ variable on from Linux, so these come
  #   from the prefix's own environment.
  cat >"$work/settings.reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Arial Narrow"="Liberation Sans Narrow"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
"Courier"="Liberation Mono"

[HKEY_CURRENT_USER\Environment]
"QT_QPA_FONTDIR"="C:\\qt-fonts"
"QT_FORCE_STDERR_LOGGING"="1"
EOF
  # Wine's drive Z: is the Linux root.
  wine_bounded regedit /S "Z:${work//\//\\}\\settings.reg" >"$work/regedit.log" 2>&1 || return
  timeout "$wait_limit" wineserver -w || return
  # regedit says nothing when it cannot read the file; once Wine has ended, the prefix's
  # user.reg holds what it took.
  grep -qF '"QT_FORCE_STDERR_LOGGING"="1"' "$WINEPREFIX/user.reg" || {
    echo "regedit did not take $work/settings.reg" >>"$work/wineboot.log"
    return 1
  }
}
if ! make_prefix; then
  fail "the prefix could not be made within the time limits (log: $work/wineboot.log)"
  give_up
fi
pass "prefix made, fonts replaced"

# Every DLL the program imports exists in this Windows.
missing=
while read -r dll; do
  # The api-ms-win-* names are API sets, which the loader maps onto other DLLs.
  [[ "${dll,,}" == api-ms-win-* ]] && continue
  [ -n "$(find "$WINEPREFIX/drive_c/windows/system32" -maxdepth 1 -iname "$dll")" ] ||
    missing+=" $dll"
done <<<"$imports"
[ -z "$missing" ] && pass "Wine's system32 has every imported DLL" ||
  fail "not in Wine's system32:$missing"

# --- the program on the screen --------------------------------------------------------------
# Under Wine, Qt's default font engine (GDI/DirectWrite) draws no text in edit fields; the
# FreeType engine draws everything. On Windows itself no option is needed.
qt_args=(-platform windows:fontengine=freetype)

# Waits for the program's window, a visible top-level window named Ferolim as large as the area
# the steps below click and read in, and sets `window`.
# xdotool walks the whole window tree, and while a program starts Wine creates and destroys
# short-lived windows of its own: one that vanishes during the walk ends xdotool with an X error
# (BadWindow) that says nothing about the program's window. So the search runs again until the
# window is there, the program has ended or the time limit is reached.
# A smaller window of that name is a message box of the program's: Qt's "failed to start"
# (platform plugin missing) is one, and waits for its OK. Such a box still there after
# `box_limit` seconds ends the search.
# `window_error` says why there is no window.
window_min_width=660   # the result fields reach x = 656 and y = 456
window_min_height=460
box_limit=10
window=
window_error=
window_box=0
find_window() {
  local deadline=$((SECONDS + window_limit)) found candidate geometry x_error last_x_error=''
  local status box='' box_seen=0 WIDTH HEIGHT
  window=
  window_box=0
  while :; do
    box=
    if found=$(timeout 10 xdotool search --onlyvisible --name '^Ferolim$' \
      2>"$work/xdotool.log") && [ -n "$found" ]; then
      for candidate in $found; do
        # The window may vanish between the search and this question.
        geometry=$(timeout 10 xdotool getwindowgeometry --shell "$candidate" 2>/dev/null |
          grep -E '^(WIDTH|HEIGHT)=[0-9]+$') || continue
        eval "$geometry"
        if [ "$WIDTH" -ge "$window_min_width" ] && [ "$HEIGHT" -ge "$window_min_height" ]; then
          window=$candidate
          return 0
        fi
        box="$candidate ${WIDTH} x ${HEIGHT}"
      done
    fi
    x_error=$(grep -v '^\s*$' "$work/xdotool.log" | head -n 2 | sed 's/^ *//' | paste -sd ' ' || true)
    [ -z "$x_error" ] || last_x_error=$x_error
    if ! kill -0 "$program_pid" 2>/dev/null; then
      status=0
      wait "$program_pid" 2>/dev/null || status=$?
      program_pid=
      window_error="the program ended (status $status) before its window appeared"
      return 1
    fi
    if [ -n "$box" ]; then
      [ "$box_seen" -gt 0 ] || box_seen=$SECONDS
      if [ $((SECONDS - box_seen)) -ge "$box_limit" ]; then
        timeout 30 import -window "${box%% *}" "$work/message-box.png" 2>/dev/null || true
        window_box=1
        window_error="only a message box of ${box#* } pixels appeared (picture:"
        window_error+=" $work/message-box.png; the program's messages above)"
        return 1
      fi
    else
      box_seen=0
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      window_error="no window after ${window_limit} s"
      [ -z "$last_x_error" ] || window_error+="; the last X error: $last_x_error"
      return 1
    fi
    sleep 0.5
  done
}

# Starts a Ferolim.exe and waits for its window. When none appears, the program is stopped
# (asked to close first when it shows a message box: the box returns, and the program says why
# it failed); its messages are shown, and `window_error` says what went wrong.
# The program answers questions about where its controls are (--answer-places, see `place`): they
# go into its standard input, a FIFO that descriptor 5 holds open, and the answers come from its
# standard output, the file answers.log.
start_program() {
  rm -f "$work/questions"
  mkfifo "$work/questions"
  : >"$work/answers.log"
  wine "$1" "${qt_args[@]}" --answer-places <"$work/questions" >"$work/answers.log" \
    2>"$work/ferolim.log" &
  program_pid=$!
  exec 5>"$work/questions"
  if find_window; then
    # There is no window manager to hand over the focus, so give it to the window directly.
    if timeout 20 xdotool windowmove --sync "$window" 0 0 windowfocus --sync "$window" \
      2>"$work/xdotool.log"; then
      sleep 2
      return 0
    fi
    window_error="the window could not be moved and focused: $(head -n 1 "$work/xdotool.log")"
  fi
  if [ "$window_box" -eq 1 ]; then
    wine_bounded taskkill /IM Ferolim.exe >/dev/null 2>&1 || true
    wait_gone "$program_pid" || true
  fi
  stop_wine
  # The program writes in the Windows code page of the German locale.
  iconv -c -f CP1252 -t UTF-8 "$work/ferolim.log" >&2 || cat "$work/ferolim.log" >&2
  return 1
}

stop_program() {
  exec 5>&-
  # taskkill without /F asks the window to close, as its close box would.
  wine_bounded taskkill /IM Ferolim.exe >/dev/null 2>&1 || true
  if ! wait_gone "$program_pid" 10; then
    fail "Ferolim did not close when asked to"
    stop_wine
  fi
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

# ask QUESTION: the program's answer, one line, in `answer`; fails after 10 s without one. The
# answer is the line after those there were before the question (also when asked in a subshell).
ask() {
  local before
  answer=
  before=$(wc -l <"$work/answers.log")
  echo "$1" >&5 2>/dev/null || return 1
  for _ in $(seq 100); do
    answer=$(sed -n "$((before + 1))p" "$work/answers.log" | tr -d '\r')
    [ -n "$answer" ] && return 0
    sleep 0.1
  done
  return 1
}

# place NAME[:PART]: where the control of that layout name is (a page's name: its tab), in the
# window's pixels, in place_x, place_y, place_w and place_h (window/ControlPlaces.h). The pages
# behind the first are built just after the window shows: a name not known yet is asked again.
# Fails, and says so, when the control is not shown.
place() {
  for _ in $(seq 20); do
    ask "where $1" || break
    case $answer in
      "$1 none") break ;;
      "$1 "*)
        read -r place_x place_y place_w place_h <<<"${answer#"$1 "}"
        return 0
        ;;
    esac
    sleep 0.5
  done
  fail "the program does not show $1 (its answer: '${answer}')"
  return 1
}

# A click near the left end of a control, half its height in from the edges: inside a field, a
# button and a tab, and on a radio button's circle or caption.
click_on() {
  place "$1" || return 0
  local inset=$((place_h / 2))
  [ "$inset" -le $((place_w / 2)) ] || inset=$((place_w / 2))
  timeout 20 xdotool mousemove --window "$window" $((place_x + inset)) $((place_y + place_h / 2)) \
    click 1
  sleep 0.7
}
keys() {
  timeout 20 xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.7
}
# shoot NAME [WINDOW]: a screenshot of the program's window (or of WINDOW, such as root) in
# NAME.png. One that takes longer than 30 s is tried once more before the step fails.
shoot() {
  timeout 30 import -window "${2:-$window}" "$work/$1.png" ||
    timeout 30 import -window "${2:-$window}" "$work/$1.png"
}

# The inside of a display field, without its frame, as an ImageMagick crop geometry.
inside_of() {
  place "$1" || return 1
  echo "$((place_w - 6))x$((place_h - 4))+$((place_x + 3))+$((place_y + 2))"
}

# Reads the text of a display field from a screenshot: the field's inside, cut out, made four
# times as large and read by Tesseract as one line of digits and commas.
read_field() {
  local shot=$1 field=$2 crop
  crop=$(inside_of "$field") || return 0
  convert "$work/$shot.png" -crop "$crop" +repage -colorspace Gray \
    -resize 400% -bordercolor white -border 20 "$work/field-$field.png"
  tesseract "$work/field-$field.png" - --psm 7 -c tessedit_char_whitelist=0123456789, 2>/dev/null |
    tr -d ' \n\f'
}

# expect_field SHOT FIELD TEXT. A slow machine may draw the result a moment late: a fresh
# screenshot up to five times.
expect_field() {
  local got
  for _ in 1 2 3 4 5; do
    got=$(read_field "$1" "$2")
    [ "$got" = "$3" ] && break
    sleep 1
    shoot "$1"
  done
  if [ "$got" = "$3" ]; then
    pass "$2 shows $3"
  else
    fail "$2 shows '$got', expected $3 (picture: $work/field-$2.png)"
  fi
}

# The pages in the order of their tabs, each with the name of its screenshot.
pages=(Noten_W:1-noten-mit-wichtung Punkte_W:2-punkte-mit-wichtung Noten_D:3-notendurchschnitt
  Punkte_D:4-punktedurchschnitt Klasse:6-klasse Info:5-info)
pasted_class=$repo/tests/window/data/klasse-noten-w.txt
class_results=$repo/tests/window/data/klasse-noten-w-ergebnisse.txt

# What a teacher must see at any resolution: every tab inside the tab bar without scroll arrows;
# on the page "Klasse", a class pasted from the clipboard with its first student right under the
# column titles, and its copied results those of the Linux program (the window tests compare
# them with the same file); every page shown in a screenshot wine-DPIdpi-N-PAGE.png.
check_pages() {
  local dpi=$1 entry name tabs_inside=1 clipboard_pid titles_bottom
  place PageControl || return 0
  local bar_left=$place_x bar_right=$((place_x + place_w))
  for entry in "${pages[@]}"; do
    name=${entry%%:*}
    place "$name" || { tabs_inside=0; continue; }
    if [ "$place_x" -lt "$bar_left" ] || [ $((place_x + place_w)) -gt "$bar_right" ]; then
      fail "the tab $name ($place_x to $((place_x + place_w))) lies outside the tab bar" \
        "($bar_left to $bar_right)"
      tabs_inside=0
    fi
  done
  [ "$tabs_inside" -eq 0 ] || pass "every tab lies inside the tab bar"
  ask "where PageControl:arrows"
  [ "$answer" = "PageControl:arrows none" ] && pass "the tab bar shows no scroll arrows" ||
    fail "the tab bar shows scroll arrows ($answer)"

  click_on Klasse
  click_on Klasse_KA2_Radio6
  # xclip owns the clipboard until the program copies its results.
  xclip -selection clipboard -quiet -i "$pasted_class" >/dev/null 2>&1 &
  clipboard_pid=$!
  sleep 0.5
  click_on Klasse_Tabelle6
  # Wine takes the clipboard over from X a moment after it changed there; on a busy machine the
  # first Ctrl+V may still find it empty, and the table stays so.
  for _ in 1 2 3 4 5; do
    keys ctrl+v
    ask "where Klasse_Tabelle6:row1" && [ "$answer" != "Klasse_Tabelle6:row1 none" ] && break
    sleep 1
  done
  if place Klasse_Tabelle6:titles; then
    titles_bottom=$((place_y + place_h))
    if place Klasse_Tabelle6:row1; then
      # One pixel either way: the window's pixels are the layout's scaled, and rounded.
      if [ "$place_y" -ge $((titles_bottom - 1)) ] && [ "$place_y" -le $((titles_bottom + 1)) ]; then
        pass "the first student's row starts right under the column titles (y = $place_y)"
      else
        fail "the first student's row starts at y = $place_y, the column titles end at" \
          "y = $titles_bottom"
      fi
    fi
  fi
  for entry in "${pages[@]}"; do
    click_on "${entry%%:*}"
    shoot "wine-${dpi}dpi-${entry#*:}"
  done
  click_on Klasse
  click_on Klasse_Kopieren_Button6
  sleep 1
  kill "$clipboard_pid" 2>/dev/null || true
  if timeout 10 xclip -selection clipboard -o -target UTF8_STRING >"$work/klasse-ergebnisse.txt" \
    2>/dev/null && cmp -s "$work/klasse-ergebnisse.txt" "$class_results"; then
    pass "\"Ergebnisse kopieren\" gives the Linux program's results, byte for byte"
  else
    fail "\"Ergebnisse kopieren\" gives other results than on Linux: diff $class_results" \
      "$work/klasse-ergebnisse.txt"
  fi
}

# The screen's resolution in this Windows, in dots per inch; a program started after this has it.
set_dpi() {
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' "$1" \
    >"$work/dpi.reg"
  wine_bounded regedit /S "Z:${work//\//\\}\\dpi.reg" >>"$work/regedit.log" 2>&1 &&
    timeout "$wait_limit" wineserver -w
}

section "Ferolim.exe under Wine on Xvfb ($DISPLAY)"
if start_program "$exe"; then
  pass "the window appeared"
  shoot start

  # An invalid grade: "Error" on red, drawn by the Windows platform as on Linux.
  click_on KA1_Edit1
  keys 7
  click_on Rechne_Button1   # "Berechne Note"
  shoot error
  red=0
  if crop=$(inside_of NotenDurchschnitt_Edit1); then
    red=$(convert "$work/error.png" -crop "$crop" +repage -fuzz 25% -fill black +opaque red \
      -fill white -opaque red -format '%[fx:mean]' info:)
  fi
  if awk -v red="$red" 'BEGIN { exit !(red > 0.5) }'; then
    pass "a 7 gives the result field on red"
  else
    fail "a 7 leaves the result field ${red} red (picture: $work/error.png)"
  fi
  click_on Rechne_Button1   # "Neue Eingabe"

  # Noten mit Wichtung: two class tests (3 and 2) at 30 %, other grades 4, 3, 5 and 3.
  click_on KA2_Radio1       # "zwei"
  click_on KA1_Edit1
  keys 3 2 4 3 5 3
  click_on Rechne_Button1
  shoot noten
  shoot screen-noten root
  expect_field noten NotenDurchschnitt_Edit1 "3,375"
  expect_field noten Note_Edit1 "3"

  # Punkte mit Wichtung: exam 12 at 40 %, other points 09, 12, 10 and 08.
  click_on Punkte_W
  click_on KL1_Edit2
  keys 1 2 0 9 1 2 1 0 0 8
  click_on Rechne_Button2   # "Berechne Punkte"
  shoot punkte
  shoot screen-punkte root
  expect_field punkte PunkteDurchschnitt_Edit2 "10,650"
  expect_field punkte Punkte_Edit2 "11"

  check_pages 96
  stop_program
else
  fail "no Ferolim window appeared: $window_error"
  give_up
fi

for dpi in 120 144; do
  section "Ferolim.exe under Wine at $dpi dpi"
  if ! set_dpi "$dpi"; then
    fail "the resolution of $dpi dpi could not be set (log: $work/regedit.log)"
    continue
  fi
  if start_program "$exe"; then
    check_pages "$dpi"
    stop_program
  else
    fail "no Ferolim window appeared: $window_error"
  fi
done
set_dpi 96 || fail "the resolution could not be set back to 96 dpi (log: $work/regedit.log)"

# --- the test suites ------------------------------------------------------------------------
section "Core (GoogleTest) and window (Qt Test) suites under Wine"
# One test at a time: Wine keeps the number format of the locale in the prefix's registry, which
# a German and an English test running side by side would both rewrite.
if timeout -k 10 "$suites_limit" nice -n 10 ctest --test-dir "$build" --no-tests=error \
  --output-on-failure --timeout "$test_limit" >"$work/ctest.log" 2>&1; then
  pass "$(grep -E 'tests passed' "$work/ctest.log")"
else
  status=$?
  grep -E '\*\*\*|Failed|tests passed|Unhandled' "$work/ctest.log" >&2 || true
  [ "$status" -ne 124 ] && [ "$status" -ne 137 ] ||
    echo "the suites took longer than ${suites_limit} s and were stopped" >&2
  fail "ctest (whole log: $work/ctest.log)"
  stop_wine
fi

# --- the installer --------------------------------------------------------------------------
# Wine's user counts as an administrator: a plain silent install is for all users;
# /CURRENTUSER installs for this user alone.
c_drive=$WINEPREFIX/drive_c
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Ferolim'
check_install() {
  local scope=$1 folder=$2 hive=$3 menu=$4 desktop=$5
  shift 5  # the rest: the installer's options
  section "Installer, $scope"
  timeout -k 5 "$setup_limit" wine "$setup" /S "$@" >"$work/setup.log" 2>&1 ||
    fail "the installer failed or took longer than ${setup_limit} s (status $?)"
  wait_for_wine
  local installed=$c_drive/$folder
  [ -f "$installed/Ferolim.exe" ] && [ -f "$installed/Deinstallieren.exe" ] &&
    pass "installed into C:/$folder" || fail "nothing in C:/$folder"
  [ -f "$c_drive/$menu/Ferolim.lnk" ] && pass "Start-menu entry" || fail "no Start-menu entry"
  if [ -n "$desktop" ]; then
    [ -f "$c_drive/$desktop/Ferolim.lnk" ] && pass "desktop shortcut" || fail "no desktop shortcut"
  fi
  wine_bounded reg query "$hive\\$uninstall_key" /v UninstallString >"$work/reg.log" 2>&1 &&
    pass "listed under Apps & Features ($hive)" || fail "no uninstall entry in $hive"

  if start_program "$installed/Ferolim.exe"; then
    pass "the installed program starts"
    shoot "installed-$hive"
    stop_program
  else
    fail "the installed program shows no window: $window_error"
    give_up
  fi

  timeout -k 5 "$setup_limit" wine "$installed/Deinstallieren.exe" /S >"$work/uninstall.log" 2>&1 ||
    fail "the uninstaller failed or took longer than ${setup_limit} s (status $?)"
  # The uninstaller copies itself away and runs from there; wait for it to finish.
  wait_for_wine
  local left=
  [ ! -e "$installed" ] || left+=" C:/$folder"
  [ ! -e "$c_drive/$menu/Ferolim.lnk" ] || left+=" Start-menu entry"
  [ -z "$desktop" ] || [ ! -e "$c_drive/$desktop/Ferolim.lnk" ] || left+=" desktop shortcut"
  ! wine_bounded reg query "$hive\\$uninstall_key" >/dev/null 2>&1 || left+=" $hive uninstall entry"
  [ -z "$left" ] && pass "the uninstaller left nothing behind" ||
    fail "left behind after uninstalling:$left"
}

user_home="users/$(whoami)"
check_install "all users" "Program Files/Ferolim" HKLM \
  "ProgramData/Microsoft/Windows/Start Menu/Programs" ""
check_install "current user, with desktop shortcut" "$user_home/AppData/Local/Programs/Ferolim" HKCU \
  "$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" "$user_home/Desktop" \
  /CURRENTUSER /DESKTOP

# Neither the program nor the installer leaves a trace: no file and no registry entry anywhere
# in this Windows names Ferolim (Wine writes its registry to the prefix's .reg files on exit).
section "Traces"
wait_for_wine
traces=$(find "$c_drive" -iname '*ferolim*' | head -n 5)
traces+=$(grep -ail ferolim "$WINEPREFIX"/*.reg || true)
[ -z "$traces" ] && pass "no file and no registry entry of Ferolim is left" ||
  fail "left behind: $traces"

finish
