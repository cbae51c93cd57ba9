#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages that a task needs, but only those that are missing; it
# never removes a package, though apt may upgrade an installed library that a new package needs.
# apt-get waits up to ten minutes for a package lock that another apt-get or an update service
# holds. As root it calls apt-get directly, otherwise through sudo; a user without sudo is told
# which packages to install and the script stops.
# Usage: scripts/install-deps.sh run|test|ci|i386|web|web-test|fresh|screenreader|spreadsheets
#   run:  build and start the program (scripts/start.sh)
#   test: build and run the test suite (scripts/test.sh)
#   ci:   everything .ci/run needs besides (sanitizers, fuzzers, package check)
#   i386: the core tests built for i386 and run under qemu (scripts/i386-core-tests.sh)
#   web:  build and serve the browser view (scripts/web.sh): Node.js and npm, emscripten
#   web-test: the browser view's tests in Chromium, Firefox and WebKit (on Xvfb)
#   fresh: the check of the README's commands in a fresh Debian 12 root (scripts/fresh-check.sh)
#   screenreader: the window heard through Orca and read over AT-SPI (scripts/screenreader-test.sh)
#   spreadsheets: the page "Klasse" against LibreOffice Calc and Gnumeric (spreadsheet-test.sh)
set -euo pipefail

run_packages=(g++ cmake make qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation
  xvfb xauth xdotool imagemagick)
# The test build fails at configure without any tool it uses (GoogleTest, GNU MPFR, dbus-daemon).
# emscripten and GoogleTest's sources (googletest): the core's tests compiled to WebAssembly.
# xclip puts a class on the clipboard for the screenshots of the page "Klasse". Qt's GTK theme:
# the window test of every tab shown, with the look of a GNOME desktop.
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libmpfr-dev valgrind locales-all
  dbus-daemon x11-utils libx11-dev emscripten googletest xclip qt6-gtk-platformtheme)
# clang-format-14 checks the C++ files' formatting (scripts/format-check.sh).
ci_packages=("${test_packages[@]}" libbenchmark-dev clang libclang-rt-14-dev clang-format-14
  dpkg-dev lintian appstream desktop-file-utils)
# GoogleTest is built from its sources for i386; the 32-bit libraries come with g++-multilib.
i386_packages=(g++ g++-multilib cmake make googletest qemu-user)
# Node.js may come from elsewhere than Debian (with its own npm): only a missing command asks
# for Debian's package.
web_packages=(emscripten cmake make imagemagick)
command -v node >/dev/null || web_packages+=(nodejs)
command -v npm >/dev/null || web_packages+=(npm)
# The browsers are Debian's; the tests launch them by path and never download one. Orca with
# speech-dispatcher, espeak-ng and the accessibility bus on a private session bus hears the page in
# Chromium, in German (locales-all); xdotool presses its keys and xclip holds the pasted class.
web_test_packages=("${web_packages[@]}" chromium firefox-esr webkit2gtk-driver xvfb xauth
  fonts-liberation orca speech-dispatcher espeak-ng at-spi2-core dbus-daemon xdotool xclip
  locales-all)
# The page "Klasse" against the real spreadsheets (scripts/spreadsheet-test.sh): LibreOffice Calc
# with its Python bridge, Gnumeric, the X clipboard and keys, Tesseract to read the window.
spreadsheet_packages=(libreoffice-calc python3-uno gnumeric xclip xdotool xvfb xauth imagemagick
  tesseract-ocr locales-all dbus-daemon)
# curl asks the browser command's server for its page.
fresh_packages=(debootstrap curl)
# Orca speaks through speech-dispatcher and espeak-ng (onto ALSA's null device); python3-pyatspi
# and gir1.2-atspi-2.0 read the tree, xclip fills the clipboard, xdotool presses the keys.
screenreader_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core
  python3-pyatspi gir1.2-atspi-2.0 python3-speechd xvfb xauth xdotool xclip dbus-daemon
  g++ cmake make qt6-base-dev)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  ci) wanted=("${ci_packages[@]}") ;;
  i386) wanted=("${i386_packages[@]}") ;;
  web) wanted=("${web_packages[@]}") ;;
  web-test) wanted=("${web_test_packages[@]}") ;;
  fresh) wanted=("${fresh_packages[@]}") ;;
  screenreader) wanted=("${screenreader_packages[@]}") ;;
  spreadsheets) wanted=("${spreadsheet_packages[@]}") ;;
  *)
    echo "usage: $0 run|test|ci|i386|web|web-test|fresh|screenreader|spreadsheets" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Ferolim needs these packages, which are not installed: ${missing[*]}" >&2
    echo "There is no sudo here. Install them as root, then run this command again:" >&2
    echo "    apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing missing packages with apt-get: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
wait_for_lock=(-o DPkg::Lock::Timeout=600)

# apt-get update does not wait for the lock of the package lists as install waits for dpkg's:
# try again every 5 seconds, for ten minutes at most.
update_lists() {
  local log waited=0
  log=$(mktemp)
  while ! "${as_root[@]}" apt-get "${wait_for_lock[@]}" update -qq 2>"$log"; do
    if ! grep -q 'Could not get lock' "$log" || [ "$waited" -ge 600 ]; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    [ "$waited" -gt 0 ] || echo "Waiting for another apt-get to release the package lists..."
    sleep 5
    waited=$((waited + 5))
  done
  cat "$log" >&2
  rm -f "$log"
}

if ! update_lists ||
  ! "${as_root[@]}" apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}"; then
  echo "Installing the packages failed. As root, or with sudo, run:" >&2
  echo "    apt-get install ${missing[*]}" >&2
  echo "then run this command again." >&2
  exit 1
fi
