# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a virtual display when none is given; sets DISPLAY and XVFB_PID.
bitlupe_start_xvfb() {
  XVFB_PID=""
  if [ -n "${DISPLAY:-}" ] && [ "${BITLUPE_FORCE_XVFB:-}" != "1" ]; then
    return 0
  fi
  local n
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1600x1100x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && return 0
      sleep 0.1
    done
  done
  echo "Could not start Xvfb" >&2
  return 1
}

bitlupe_stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}
