#!/usr/bin/env bash
# Installs what is missing, builds Ferolim with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
# The Debian package: build, install with apt-get, start the installed program, remove.
scripts/check-package.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
