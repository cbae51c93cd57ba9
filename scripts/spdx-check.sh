#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any source file (C++, TypeScript and JavaScript, shell, CMake) whose first two lines
# lack the licence's SPDX line, naming each; writes nothing.
# Usage: scripts/spdx-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

line='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
count=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  case $file in
    *.cpp | *.h | *.ts | *.js | *.mjs | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt) ;;
    *) head -n 1 "$file" | grep -q '^#!.*sh$' || continue ;;
  esac
  count=$((count + 1))
  if ! head -n 2 "$file" | grep -qF "$line"; then
    echo "$file: no '$line' in its first two lines" >&2
    missing=$((missing + 1))
  fi
done < <(git ls-files -z -- ':!fuzz/corpus')
if [ "$missing" -gt 0 ]; then
  echo "$missing of $count source files lack the SPDX line" >&2
  exit 1
fi
echo "All $count source files carry the SPDX line."
