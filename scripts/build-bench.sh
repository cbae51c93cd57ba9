#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in build-bench (Release), so that they keep compiling; running them is
# done by hand (docs/performance.md).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFEROLIM_BENCH=ON \
  -DFEROLIM_REQUIRE_ALL=ON -DFEROLIM_WERROR="${FEROLIM_WERROR:-OFF}" --log-level=WARNING
cmake --build build-bench -j"$(nproc)"
