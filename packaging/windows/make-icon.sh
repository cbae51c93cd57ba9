#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes ferolim.ico from the pictures in packaging/icons: the 32 x 32 16-colour window icon as it
# is, and 48, 64 and 256 pixels drawn from the SVG for Explorer's larger views. Run it again when
# the icon changes; the .ico is kept in the repository so that a build needs neither tool.
# Needs librsvg2-bin (rsvg-convert) and icoutils (icotool).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
icons="$here/../icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for size in 48 64 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/ferolim.svg" -o "$work/$size.png"
done
icotool -c -o "$here/ferolim.ico" -b 4 "$icons/ferolim.png" -b 32 "$work/48.png" \
  "$work/64.png" --raw="$work/256.png"
