#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole ctest suite once more, built in build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails the test that caused it. Leaks that are Qt's or
# its libraries' own are suppressed by name in tests/exit/lsan.supp. A report whose stack ends in
# a Qt or GLib library (built without frame pointers) shows the rest when the test is run again
# with ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh

jobs=$(nproc)
step "Configuring build-asan" cmake -S . -B build-asan -DFEROLIM_SANITIZE=ON -DBUILD_TESTING=ON \
  -DFEROLIM_WINDOW=ON -DFEROLIM_BENCH=OFF -DFEROLIM_REQUIRE_ALL=ON \
  -DFEROLIM_WERROR="${FEROLIM_WERROR:-OFF}" -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING
step "Building build-asan (${jobs} jobs)" cmake --build build-asan -j"$jobs"
step "Running the tests under the sanitizers" env ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/exit/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-asan --no-tests=error --output-on-failure -j"$jobs"
