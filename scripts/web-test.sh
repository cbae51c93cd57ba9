#!/usr/bin/env bash
# The browser view's tests: builds the site (scripts/web.sh --build-only) and runs the one
# scenario list (tests/web/scenarios.mjs) in real browsers, each a Debian package launched by
# its path: Chromium, Firefox ESR (WebDriver BiDi) and WebKitGTK's MiniBrowser (WebKitWebDriver
# on Xvfb).
# Usage: scripts/web-test.sh [--quick] [--stand-in]
#   --quick     Chromium only (the test command); without it all three engines (.ci/run)
#   --stand-in  build with the test stand-in module (tests/web/stand-in) instead of the real
#               WebAssembly module: only the view's own scenarios run
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh

engines=all
stand_in=0
for argument in "$@"; do
  case $argument in
    --quick) engines=chromium ;;
    --stand-in) stand_in=1 ;;
    *)
      echo "usage: $0 [--quick] [--stand-in]" >&2
      exit 2
      ;;
  esac
done

step "Installing missing packages for the browser tests" scripts/install-deps.sh web-test
run_options=()
if [ "$stand_in" -eq 1 ]; then
  FEROLIM_WASM_DIR=tests/web/stand-in scripts/web.sh --build-only
  run_options+=(--stand-in)
else
  scripts/web.sh --build-only
fi
step "Browser view scenarios (${engines})" \
  node tests/web/run.mjs --site build-web/site --engine "$engines" "${run_options[@]}"
