#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that a task needs, but only those that are missing.
# Usage: scripts/install-deps.sh run|test
set -euo pipefail

run_packages=(g++ cmake make qt6-base-dev qt6-qpa-plugins fonts-liberation xvfb xauth imagemagick)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  clang libclang-rt-14-dev valgrind locales-all xdotool dpkg-dev desktop-file-utils x11-utils
  libx11-dev)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages with apt-get: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
