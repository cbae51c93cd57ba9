#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Browser view benchmark: builds the site (scripts/web.sh --build-only) and measures it in
# headless Chromium (bench/web/bench.mjs): first-visit bytes, navigation to input-ready and to the
# model attached over cold loads, each as a ratio to a bare page loaded in the same pair,
# keystroke to the laid-out state and the page's own share of it, a class of 200 students pasted
# on the page "Klasse" to the table laid out, each beside its goal. With
# --engine firefox or webkit it measures the start and the page's own share in that engine. With
# --with-desktop it runs the desktop's start-up benchmark (bench/startup/run.sh) first, in the
# same run, for the comparison; with --lighthouse it adds Lighthouse's scores
# (bench/web/lighthouse.mjs, its npm packages pinned by bench/web/package-lock.json).
# Usage: bench/web/run.sh [--with-desktop] [--lighthouse] [--loads N] [--engine NAME]
set -euo pipefail
cd "$(dirname "$0")/../.."
loads=15
desktop=0
lighthouse=0
engine=chromium
while [ $# -gt 0 ]; do
  case $1 in
    --with-desktop) desktop=1 ;;
    --lighthouse) lighthouse=1 ;;
    --loads)
      loads=$2
      shift
      ;;
    --engine)
      engine=$2
      shift
      ;;
    *)
      sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2
      exit 2
      ;;
  esac
  shift
done
scripts/install-deps.sh web-test
scripts/web.sh --build-only
[ "$desktop" -eq 0 ] || bench/startup/run.sh --runs "$loads"
node bench/web/bench.mjs --site build-web/site --loads "$loads" --engine "$engine"
if [ "$lighthouse" -eq 1 ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix bench/web --no-audit --no-fund
  node bench/web/lighthouse.mjs --site build-web/site
fi
