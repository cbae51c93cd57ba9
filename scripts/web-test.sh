#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser view's tests: builds the site with the WebAssembly module (scripts/web.sh
# --build-only) and runs the one scenario list (tests/web/scenarios.mjs) in real browsers, each
# a Debian package launched by its path: Chromium, Firefox ESR (WebDriver BiDi) and WebKitGTK's
# MiniBrowser (WebKitWebDriver on Xvfb). Without --quick it also runs the view's own scenarios
# on the test stand-in module (tests/web/stand-in: what the page model does not give yet, such
# as the Rechenweg) in Chromium, and listens to the page in Chromium through the Orca screen
# reader (tests/screenreader/test_orca_browser.py).
# Usage: scripts/web-test.sh [--quick] [--stand-in]
#   --quick     Chromium only, real module only (the test command); without it all three
#               engines (.ci/run)
#   --stand-in  only the stand-in module's scenarios: the view without the WebAssembly build
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh

engines=all
quick=0
stand_in=0
for argument in "$@"; do
  case $argument in
    --quick)
      engines=chromium
      quick=1
      ;;
    --stand-in) stand_in=1 ;;
    *)
      echo "usage: $0 [--quick] [--stand-in]" >&2
      exit 2
      ;;
  esac
done

step "Installing missing packages for the browser tests" scripts/install-deps.sh web-test
if [ "$stand_in" -eq 1 ]; then
  FEROLIM_WASM_DIR=tests/web/stand-in scripts/web.sh --build-only
  step "Browser view scenarios on the stand-in module (${engines})" \
    node tests/web/run.mjs --site build-web/site --engine "$engines" --stand-in
  exit 0
fi

scripts/web.sh --build-only
step "Browser view scenarios (${engines})" \
  node tests/web/run.mjs --site build-web/site --engine "$engines"
if [ "$quick" -eq 0 ]; then
  step "Browser view heard through Orca in Chromium (tests/screenreader/test_orca_browser.py)" \
    python3 tests/screenreader/test_orca_browser.py build-web/site
  step "Building the site on the stand-in module (build-web/stand-in-site/)" \
    node web/build.mjs --module tests/web/stand-in --out build-web/stand-in-site
  step "Browser view scenarios on the stand-in module (chromium)" \
    node tests/web/run.mjs --site build-web/stand-in-site --engine chromium --stand-in
fi
