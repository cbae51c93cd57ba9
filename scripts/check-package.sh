#!/usr/bin/env bash
# Builds Ferolim's Debian package from a configured and built build folder, installs it on this
# machine with apt-get (through sudo when not root), checks the installed files, starts the
# installed program and checks that it comes up and ends with status 0 on SIGTERM, then removes
# the package again. It changes the system's package set while it runs.
# Usage: scripts/check-package.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
[ -f "$build/CPackConfig.cmake" ] || {
  echo "check-package: $build has no CPackConfig.cmake; configure and build it first" >&2
  exit 2
}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

work=$(mktemp -d)
installed=false
program_pid=
xvfb_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  if $installed; then
    "${sudo[@]}" apt-get remove -y -qq --purge ferolim >"$work/remove.log" 2>&1 ||
      { echo "check-package: removing the package failed:" >&2; cat "$work/remove.log" >&2; }
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-package: FAILED: $*" >&2
  exit 1
}

echo "check-package: building the Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
package=$(find "$work/out" -maxdepth 1 -name 'ferolim_*.deb' -print -quit)
[ -n "$package" ] || fail "cpack made no ferolim_*.deb"
echo "check-package: $(basename "$package"), Depends: $(dpkg-deb -f "$package" Depends)"
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  dpkg-deb -f "$package" Depends | grep -q "\b$needed\b" || fail "the package does not depend on $needed"
done

echo "check-package: installing it with apt-get"
(cd "$work/out" && "${sudo[@]}" apt-get install -y -qq "./$(basename "$package")") \
  >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "apt-get install"; }
installed=true

for file in /usr/bin/ferolim /usr/share/applications/ferolim.desktop \
  /usr/share/icons/hicolor/32x32/apps/ferolim.png /usr/share/icons/hicolor/scalable/apps/ferolim.svg; do
  dpkg -L ferolim | grep -qx "$file" || fail "the package does not hold $file"
  [ -s "$file" ] || fail "$file is missing or empty after installing"
done
[ -x /usr/bin/ferolim ] || fail "/usr/bin/ferolim is not executable"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/ferolim.desktop || fail "the desktop entry is not valid"
fi
grep -qx 'Exec=ferolim' /usr/share/applications/ferolim.desktop || fail "the menu entry does not start ferolim"
grep -qx 'Icon=ferolim' /usr/share/applications/ferolim.desktop || fail "the menu entry has no icon"
[ "$(identify -format '%wx%h' /usr/share/icons/hicolor/32x32/apps/ferolim.png)" = 32x32 ] ||
  fail "the theme icon is not 32 x 32"
# The theme icon must show the same picture as the window icon built into the program.
[ "$(compare -metric AE packaging/icons/ferolim.xpm /usr/share/icons/hicolor/32x32/apps/ferolim.png null: 2>&1)" = 0 ] ||
  fail "the theme icon differs from packaging/icons/ferolim.xpm"

# Runs the installed program (no build folder on any path) until SIGTERM; the program must still
# be running after a few seconds and end with status 0.
run_installed() {
  local platform=$1 status
  (cd "$work" && exec env QT_QPA_PLATFORM="$platform" /usr/bin/ferolim) >"$work/ferolim.log" 2>&1 &
  program_pid=$!
  sleep "${2:-3}"
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/ferolim.log" >&2; fail "the installed program did not stay up ($platform)"; }
  [ -z "${3:-}" ] || "$3"
  kill -TERM "$program_pid"
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || { cat "$work/ferolim.log" >&2; fail "the installed program ended with status $status on SIGTERM ($platform)"; }
}

echo "check-package: starting /usr/bin/ferolim on the offscreen platform"
run_installed offscreen

# On a real X server the window must appear with the caption "Ferolim" and carry its 32 x 32 icon.
window_has_icon() {
  local window
  timeout 10 xdotool search --sync --name '^Ferolim$' >/dev/null || fail "no window named Ferolim appeared"
  # Qt also names a hidden helper window after the caption: one of the matches is the real one.
  for window in $(xdotool search --name '^Ferolim$'); do
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && return 0
  done
  fail "the Ferolim window has no 32 x 32 icon"
}
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null; then
  echo "check-package: starting /usr/bin/ferolim under Xvfb"
  # Xvfb picks a free display number itself and writes it to descriptor 3 once it is ready.
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  run_installed xcb 3 window_has_icon
fi

echo "check-package: removing the package"
"${sudo[@]}" apt-get remove -y -qq --purge ferolim >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log" >&2; fail "apt-get remove"; }
installed=false
[ ! -e /usr/bin/ferolim ] || fail "/usr/bin/ferolim is still there after removing the package"
echo "check-package: passed"
