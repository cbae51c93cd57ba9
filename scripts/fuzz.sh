#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the calculation core with clang and runs each of them for a
# bounded time. A property violation or a sanitizer report stops the run with a non-zero status;
# the input that caused it is written to out/fuzz/ and can be replayed with
#   build-fuzz/fuzz/<target> out/fuzz/<file>
#
# Usage: scripts/fuzz.sh [seconds per target] [target ...]
#   seconds: default 25 (or FEROLIM_FUZZ_SECONDS); targets: default all.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FEROLIM_FUZZ_SECONDS:-25}}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_mark_tokens fuzz_weight_text fuzz_result_texts
  fuzz_rechne_noten_w fuzz_rechne_punkte_w fuzz_rechne_durchschnitt)

build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFEROLIM_FUZZ=ON -DFEROLIM_WINDOW=OFF -DFEROLIM_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
mkdir -p out/fuzz
echo "== building the fuzz targets with clang in $build (about a minute; log: out/fuzz/build.log)"
if ! cmake --build "$build" -j2 --target "${targets[@]}" >out/fuzz/build.log 2>&1; then
  cat out/fuzz/build.log >&2
  exit 1
fi

for target in "${targets[@]}"; do
  # Fresh inputs go to a scratch corpus (not in git); the seeds in fuzz/corpus stay as they are.
  work="fuzz/corpus-work/$target"
  mkdir -p "$work"
  echo "== $target: fuzzing for ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=600 -print_final_stats=1 -artifact_prefix="out/fuzz/$target-" \
    "$work" "fuzz/corpus/$target" 2>"out/fuzz/$target.log"; then
    tail -n 40 "out/fuzz/$target.log" >&2
    echo "== $target FAILED (full log: out/fuzz/$target.log)" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "out/fuzz/$target.log" | sed "s/^/   /" || true
done
echo "== all fuzz targets passed"
