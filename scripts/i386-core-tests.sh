#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core's GoogleTest tests built for i386 with x87 arithmetic (-m32 -mfpmath=387), where
# double expressions are rounded to 64 bits first and then to 53, and run under qemu-i386, since
# the kernel of a CI machine may refuse 32-bit programs. Every result of the core must be the same
# as on x86-64; tests that compare with the processor's own double arithmetic skip themselves
# here. GoogleTest is built from its sources (/usr/src/googletest) for i386 into build-i386.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh

jobs=$(nproc)
build=build-i386
flags="-m32 -mfpmath=387"
emulator=$(command -v qemu-i386 || echo /usr/bin/qemu-i386)

step "Installing missing packages" scripts/install-deps.sh i386
step "Building GoogleTest for i386" bash -c "
  cmake -S /usr/src/googletest -B '$build/googletest' -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS='$flags' -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX='$PWD/$build/gtest' \
    --log-level=WARNING >/dev/null &&
  cmake --build '$build/googletest' -j'$jobs' >/dev/null &&
  cmake --install '$build/googletest' >/dev/null"
# Linked statically, so that qemu needs no 32-bit loader set up for the host. The window, the
# benchmarks and the MPFR cross-check (no 32-bit MPFR here) stay out.
step "Configuring $build" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-m32 -static" \
  -DCMAKE_PREFIX_PATH="$PWD/$build/gtest" -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
  -DBUILD_TESTING=ON -DFEROLIM_WINDOW=OFF -DFEROLIM_BENCH=OFF -DFEROLIM_FUZZ=OFF \
  -DFEROLIM_SANITIZE=OFF -DFEROLIM_WERROR="${FEROLIM_WERROR:-OFF}" --log-level=WARNING
step "Building the core tests for i386" cmake --build "$build" -j"$jobs" --target ferolim_core_tests
# Byte 4 of an ELF file is its class: 1 for a 32-bit program.
[ "$(od -An -tx1 -j4 -N1 "$build/tests/core/ferolim_core_tests" | tr -d ' ')" = 01 ] || {
  echo "$build/tests/core/ferolim_core_tests is not a 32-bit program" >&2
  exit 1
}
step "Running the core tests under qemu-i386" "$emulator" "$build/tests/core/ferolim_core_tests" \
  --gtest_brief=1
