# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run Ferolim on a virtual X server; not a command of its own.
#
# start_xvfb FOLDER [Xvfb option ...]
#   Starts Xvfb on a free display: Xvfb picks the number itself and writes it to descriptor 3
#   once it accepts clients. Sets xvfb_pid (for the caller's cleanup) and exports DISPLAY. When
#   Xvfb does not come up, it shows Xvfb's own messages (FOLDER/xvfb.log) and returns 1.
start_xvfb() {
  local folder=$1
  shift
  rm -f "$folder/display"
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$folder/display" ]; then
    cat "$folder/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$folder/display")"
}
