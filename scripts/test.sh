#!/usr/bin/env bash
# Installs what is missing, builds Ferolim with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
# Every part on, whatever an earlier start.sh left in the build folder's cache.
cmake -S . -B build -DBUILD_TESTING=ON -DFEROLIM_WINDOW=ON -DFEROLIM_BENCH=ON \
  -DFEROLIM_SANITIZE=OFF >/dev/null
cmake --build build -j"$(nproc)"
# The Debian package: build, install with apt-get, start the installed program, remove.
scripts/check-package.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure -j"$(nproc)"
# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer; leaks
# that are Qt's or its libraries' own are suppressed by name in tests/exit/lsan.supp.
cmake -S . -B build-asan -DFEROLIM_SANITIZE=ON -DBUILD_TESTING=ON -DFEROLIM_WINDOW=ON \
  -DFEROLIM_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/exit/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --no-tests=error --output-on-failure -j"$(nproc)"
# The fuzz targets of the calculation core, a bounded time each.
scripts/fuzz.sh 20
