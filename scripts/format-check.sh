#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any C++ file that clang-format 14 (Debian's, with the tree's .clang-format) would
# change, naming each place; writes nothing. With --fix it formats them instead.
# Usage: scripts/format-check.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || true)
if [ -z "$format" ]; then
  echo "clang-format-14 is missing: scripts/install-deps.sh ci installs it" >&2
  exit 1
fi
# The tracked sources where this is a checkout, else every source outside the build trees.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . \( -path './build*' -o -path '*/node_modules' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
if [ "${1:-}" = "--fix" ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
if ! "$format" --dry-run --Werror "${files[@]}"; then
  echo "Formatting differs from .clang-format in the files above: scripts/format-check.sh --fix" >&2
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
