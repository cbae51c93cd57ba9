#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ferolim im Browser: installs what is missing (Debian packages through install-deps.sh, the
# npm packages pinned by web/package-lock.json), builds the WebAssembly module and the static
# site into build-web/site/ and serves it on http://127.0.0.1:8080/ until Ctrl+C.
# Usage: scripts/web.sh [--build-only] [--port N]
#   --build-only  build the site and stop (the tests serve it themselves)
#   FEROLIM_WASM_DIR=DIR  take ferolim.js and ferolim.wasm from DIR instead of building them
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/step.sh

serve=1
port=8080
while [ $# -gt 0 ]; do
  case $1 in
    --build-only) serve=0 ;;
    --port)
      port=$2
      shift
      ;;
    *)
      echo "usage: $0 [--build-only] [--port N]" >&2
      exit 2
      ;;
  esac
  shift
done

step "Installing missing packages" scripts/install-deps.sh web
# npm ci only when the pinned packages changed since the last install.
if [ ! -f web/node_modules/.package-lock.json ] ||
  [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  step "Installing the npm packages (npm ci)" \
    env PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix web --no-audit --no-fund
fi

if [ -n "${FEROLIM_WASM_DIR:-}" ]; then
  module_dir=$FEROLIM_WASM_DIR
else
  module_dir=build-wasm/web
  if [ ! -x scripts/wasm-build.sh ]; then
    echo "The WebAssembly build (scripts/wasm-build.sh) is not in this tree yet." >&2
    exit 1
  fi
  step "Building the WebAssembly module (build-wasm/)" scripts/wasm-build.sh "$module_dir"
  # The view is type-checked against the module's wire as the module describes it.
  if ! cmp -s "$module_dir/contract.ts" web/src/contract.ts; then
    cp "$module_dir/contract.ts" web/src/contract.ts
    echo "web/src/contract.ts written anew from web/wire.cpp (commit it with the change)"
  fi
fi
step "Type-checking the browser view" web/node_modules/.bin/tsc -p web
step "Type-checking the service worker" web/node_modules/.bin/tsc -p web/sw
step "Building the site (build-web/site/)" \
  node web/build.mjs --module "$module_dir" --out build-web/site

[ "$serve" -eq 1 ] || exit 0
echo "Open http://127.0.0.1:${port}/ in a browser (Ctrl+C stops the server)."
exec node scripts/web-serve.mjs build-web/site "$port"
