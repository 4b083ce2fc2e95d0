#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run inside a desktop with a window manager (tests/e2e/desktop.py): runs the
# lesson driver and writes a PNG of its window with the frame and title bar
# that the window manager drew. Usage: frame_shot.sh DRIVER SCENE OUT.png [ZOOM]
set -euo pipefail
driver="$1" scene="$2" out="$3" zoom="${4:-100}"

fifo="$(mktemp -u)"
mkfifo "$fifo"
"$driver" "$scene" 60 "$zoom" >"$fifo" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 60 line <"$fifo" || { echo "the lesson driver did not get ready" >&2; exit 1; }

window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --all --pid "$pid" --name '^Bitlupe$' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' && break
  sleep 0.1
done
xprop -id "${window:-0}" _NET_FRAME_EXTENTS | grep -q "=" || { echo "no framed window titled Bitlupe" >&2; exit 1; }

info="$(xwininfo -id "$window")"
x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
w="$(sed -n 's/.*Width: *//p' <<<"$info")"
h="$(sed -n 's/.*Height: *//p' <<<"$info")"
IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
outer_x=$((x - left)) outer_y=$((y - top))
outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
mkdir -p "$(dirname "$out")"
import -window root -crop "${outer_w}x${outer_h}+${outer_x}+${outer_y}" +repage "$out"
echo "Window frame at $outer_x,$outer_y, outer size ${outer_w} x ${outer_h}," \
  "title \"$(xdotool getwindowname "$window")\""
