#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what is missing, builds Ferolim with its tests in build-test and
# runs them all with ctest (core, the core compiled to WebAssembly under Node, window, and the
# real program's exits under Xvfb). It removes no package and only adds missing ones (apt may
# upgrade a library that one of them needs). .ci/run adds the slower checks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh

jobs=$(nproc)
step "Installing missing packages" scripts/install-deps.sh test
# Every part the tests need on, whatever an earlier run left in the cache; benchmarks are
# built in .ci/run. FEROLIM_WERROR=ON in the environment makes warnings errors (CI).
step "Configuring build-test" cmake -S . -B build-test -DBUILD_TESTING=ON -DFEROLIM_WINDOW=ON \
  -DFEROLIM_BENCH=OFF -DFEROLIM_SANITIZE=OFF -DFEROLIM_REQUIRE_ALL=ON -DFEROLIM_WASM_TESTS=ON \
  -DFEROLIM_WERROR="${FEROLIM_WERROR:-OFF}" --log-level=WARNING
step "Building (${jobs} jobs)" cmake --build build-test -j"$jobs"
step "Running the tests (ctest)" env QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-test --no-tests=error --output-on-failure -j"$jobs"
step "Browser view in Chromium (scripts/web-test.sh --quick)" scripts/web-test.sh --quick
