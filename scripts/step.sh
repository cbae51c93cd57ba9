# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: `step NAME COMMAND...` runs one step of a longer run, prints its
# name before and its outcome and time after, and returns the command's status.
step() {
  local name=$1 start=$SECONDS status=0 took
  shift
  echo "=== ${name}"
  "$@" || status=$?
  took=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then
    printf '=== %s: done in %dm%02ds\n' "$name" $((took / 60)) $((took % 60))
  else
    printf '=== %s: FAILED (status %d) after %dm%02ds\n' "$name" "$status" $((took / 60)) $((took % 60))
  fi
  return "$status"
}
