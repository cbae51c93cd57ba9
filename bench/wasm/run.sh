#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core and the page model timed natively (build-bench, Release) and compiled to WebAssembly
# under Node (build-wasm/bench, MinSizeRel as the browser module is built), by the same program
# (bench/wasm/core_timing.cpp), then the browser module's JavaScript calls
# (bench/wasm/module_timing.mjs). Prints Markdown tables for docs/performance.md.
# Usage: bench/wasm/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh web
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFEROLIM_BENCH=ON \
  --log-level=WARNING >/dev/null
cmake --build build-bench -j"$(nproc)" --target core_timing >/dev/null
# Debian's emscripten finds its JavaScript parser (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-wasm/bench -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
  -DFEROLIM_WINDOW=OFF -DFEROLIM_BENCH=ON --log-level=WARNING >/dev/null 2>&1
cmake --build build-wasm/bench -j"$(nproc)" --target core_timing >/dev/null
scripts/wasm-build.sh build-wasm/web >/dev/null 2>&1

build-bench/bench/wasm/core_timing
echo
# Node 18 and later have fetch(), which emscripten 3.1.6's loader then tries for the .wasm file.
node --no-experimental-fetch build-wasm/bench/bench/wasm/core_timing.js
echo
node bench/wasm/module_timing.mjs build-wasm/web
