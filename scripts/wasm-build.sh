#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser view's WebAssembly module (the page model and its JavaScript face) with
# Debian's emscripten in build-wasm/build and copies ferolim.js and ferolim.wasm into OUT, with
# contract.ts beside them: the module's wire as TypeScript (web/src/contract.ts, see web/wire.h).
# It installs nothing: scripts/web.sh installs emscripten first.
# Usage: scripts/wasm-build.sh OUT
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
  echo "usage: $0 OUT   (writes OUT/ferolim.js and OUT/ferolim.wasm)" >&2
  exit 2
fi
out=$1
build=build-wasm/build
# Debian's emscripten finds its JavaScript parser (acorn) only through NODE_PATH, and without it
# writes no .js file.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
  -DFEROLIM_WINDOW=OFF -DFEROLIM_BENCH=OFF -DFEROLIM_WERROR="${FEROLIM_WERROR:-OFF}" \
  --log-level=WARNING >/dev/null
cmake --build "$build" -j"$(nproc)" --target ferolim_web ferolim_contract
for file in ferolim.js ferolim.wasm; do
  if [ ! -s "$build/web/$file" ]; then
    echo "The WebAssembly build wrote no $build/web/$file" >&2
    exit 1
  fi
done
mkdir -p "$out"
cp "$build/web/ferolim.js" "$build/web/ferolim.wasm" "$out/"
node --no-experimental-fetch "$build/web/contract/ferolim_contract.js" >"$out/contract.ts"
