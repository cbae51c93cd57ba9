#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ferolim's Debian package from a configured build folder and checks it without touching
# the system's packages: its fields and files, lintian, that apt-get could install it (a
# simulation), the program unpacked into a temporary root started on the offscreen platform and
# under Xvfb (window, caption, icon).
#
# Only with CI=true, and only when no ferolim package is installed, it also installs the package
# with apt-get, starts /usr/bin/ferolim and removes the package again. Anywhere else, an
# installed Ferolim stays exactly as it is.
#
# Usage: scripts/check-package.sh [build folder, default build-test]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
source scripts/step.sh

build=$(realpath "${1:-build-test}")
[ -f "$build/CPackConfig.cmake" ] || {
  echo "check-package: $build has no CPackConfig.cmake; configure it first (scripts/test.sh)" >&2
  exit 2
}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

work=$(mktemp -d)
installed_by_us=false
program_pid=
xvfb_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  if $installed_by_us; then
    "${as_root[@]}" apt-get remove -y -qq --purge ferolim >"$work/remove.log" 2>&1 ||
      { echo "check-package: removing the package failed:" >&2; cat "$work/remove.log" >&2; }
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-package: FAILED: $*" >&2
  exit 1
}

# --- Building the package -----------------------------------------------------------------------
build_package() {
  cmake --build "$build" --target ferolim -j"$(nproc)" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "building ferolim"; }
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
  package=$(find "$work/out" -maxdepth 1 -name 'ferolim_*.deb' -print -quit)
  [ -n "$package" ] || fail "cpack made no ferolim_*.deb"
  echo "$(basename "$package"), Depends: $(dpkg-deb -f "$package" Depends)"
}

# --- Fields, files, lintian ---------------------------------------------------------------------
package_files=(
  /usr/bin/ferolim
  /usr/share/applications/ferolim.desktop
  /usr/share/icons/hicolor/32x32/apps/ferolim.png
  /usr/share/icons/hicolor/scalable/apps/ferolim.svg
  /usr/share/metainfo/de.ferolim.ferolim.metainfo.xml
  /usr/share/man/man1/ferolim.1.gz
  /usr/share/doc/ferolim/copyright
  /usr/share/doc/ferolim/changelog.Debian.gz
)

check_contents() {
  local depends needed file
  depends=$(dpkg-deb -f "$package" Depends)
  for needed in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation; do
    grep -q "\b$needed\b" <<<"$depends" || fail "the package does not depend on $needed"
  done
  grep -Eq '<[^@ ]+@[^@ ]+>$' <<<"$(dpkg-deb -f "$package" Maintainer)" ||
    fail "the Maintainer field has no address"
  dpkg-deb -x "$package" "$work/root"
  for file in "${package_files[@]}"; do
    [ -s "$work/root$file" ] || fail "the package does not hold $file"
  done
  [ -x "$work/root/usr/bin/ferolim" ] || fail "/usr/bin/ferolim is not executable"
  grep -q 'GPL-3.0-or-later' "$work/root/usr/share/doc/ferolim/copyright" ||
    fail "the copyright file does not name the licence"
  desktop-file-validate "$work/root/usr/share/applications/ferolim.desktop" ||
    fail "the desktop entry is not valid"
  grep -qx 'Exec=ferolim' "$work/root/usr/share/applications/ferolim.desktop" ||
    fail "the menu entry does not start ferolim"
  grep -qx 'Icon=ferolim' "$work/root/usr/share/applications/ferolim.desktop" ||
    fail "the menu entry has no icon"
  appstreamcli validate --no-net \
    "$work/root/usr/share/metainfo/de.ferolim.ferolim.metainfo.xml" ||
    fail "appstreamcli finds fault with the metainfo file"
  local icon=$work/root/usr/share/icons/hicolor/32x32/apps/ferolim.png
  [ "$(identify -format '%wx%h' "$icon")" = 32x32 ] || fail "the theme icon is not 32 x 32"
  # The theme icon must show the same picture as the window icon built into the program.
  [ "$(compare -metric AE packaging/icons/ferolim.xpm "$icon" null: 2>&1)" = 0 ] ||
    fail "the theme icon differs from packaging/icons/ferolim.xpm"
}

run_lintian() {
  # Errors and warnings fail; the pedantic and informational tags are shown.
  lintian --fail-on error,warning --display-info "$package" ||
    fail "lintian finds errors or warnings"
}

simulate_install() {
  # Proves that every dependency resolves on this system; nothing is installed.
  (cd "$work/out" && apt-get install --simulate -qq "./$(basename "$package")") \
    >"$work/simulate.log" 2>&1 || { cat "$work/simulate.log" >&2; fail "apt-get cannot install it"; }
  grep -E '^Inst ' "$work/simulate.log" | sed 's/^/  would install: /' || true
}

# --- Starting the program -----------------------------------------------------------------------
# Runs a program until SIGTERM (no build folder on any path): it must still be running after a
# few seconds, pass the given check and end with status 0.
run_program() {  # <program> <platform> [check]
  local program=$1 platform=$2 status
  (cd "$work" && exec env QT_QPA_PLATFORM="$platform" "$program") >"$work/ferolim.log" 2>&1 &
  program_pid=$!
  if [ -n "${3:-}" ]; then
    "$3"
  else
    sleep 2
  fi
  kill -0 "$program_pid" 2>/dev/null ||
    { cat "$work/ferolim.log" >&2; fail "$program did not stay up ($platform)"; }
  kill -TERM "$program_pid"
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] ||
    { cat "$work/ferolim.log" >&2; fail "$program ended with status $status on SIGTERM ($platform)"; }
}

# On a real X server the window must appear with the caption "Ferolim" and carry its 32 x 32 icon.
window_has_icon() {
  local window
  timeout 20 xdotool search --sync --onlyvisible --name '^Ferolim$' >/dev/null ||
    fail "no window named Ferolim appeared"
  for window in $(xdotool search --onlyvisible --name '^Ferolim$'); do
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && return 0
  done
  fail "the Ferolim window has no 32 x 32 icon"
}

start_x_server() {
  start_xvfb "$work" -screen 0 1280x900x24 || fail "Xvfb did not start"
}

start_unpacked() {
  run_program "$work/root/usr/bin/ferolim" offscreen
  run_program "$work/root/usr/bin/ferolim" xcb window_has_icon
}

# --- The real install cycle (CI only) -----------------------------------------------------------
install_cycle() {
  if [ "${CI:-}" != true ]; then
    echo "skipped: installs only in CI (CI=true)"
    return 0
  fi
  if dpkg-query -W -f='${Status}' ferolim 2>/dev/null | grep -q 'ok installed'; then
    echo "skipped: a ferolim package is installed on this machine, and it stays as it is"
    return 0
  fi
  (cd "$work/out" && "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    "./$(basename "$package")") >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "apt-get install"; }
  installed_by_us=true
  local file
  for file in "${package_files[@]}"; do
    dpkg -L ferolim | grep -qx "$file" || fail "the installed package does not list $file"
    [ -s "$file" ] || fail "$file is missing or empty after installing"
  done
  run_program /usr/bin/ferolim xcb window_has_icon
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq --purge ferolim \
    >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "apt-get remove"; }
  installed_by_us=false
  [ ! -e /usr/bin/ferolim ] || fail "/usr/bin/ferolim is still there after removing the package"
  [ ! -e /usr/share/doc/ferolim ] || fail "/usr/share/doc/ferolim is still there after removing"
}

step "package: building it (cpack)" build_package
step "package: fields and files, desktop entry, AppStream data" check_contents
step "package: lintian" run_lintian
step "package: apt-get install --simulate" simulate_install
start_x_server
step "package: starting the unpacked program (offscreen, Xvfb)" start_unpacked
step "package: install, start and remove with apt-get" install_cycle
echo "check-package: passed"
