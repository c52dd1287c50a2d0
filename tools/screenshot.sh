#!/usr/bin/env bash
# Runs host-demo under a virtual X display (Xvfb, with Mesa's software GL) and
# saves what it draws as a PNG, so the host's rendering can be looked at
# without a screen.
# Usage: tools/screenshot.sh [out.png] [host-demo options, e.g. --quality 3 --pointer 700,420]
set -euo pipefail
out="host-demo.png"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then out="$1"; shift; fi
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
cd "$(dirname "$0")/.."
source tools/virtual-display.sh

build="${BUILD_DIR:-build}"
if [ ! -x "$build/bin/host-demo" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target host-demo
fi

start_virtual_display 1280x720x24
trap 'kill "$xvfb" 2>/dev/null || true' EXIT

# The pointer rests over e3 so that the picked square's marker shows.
without_sound_noise "$build/bin/host-demo" --frames 30 --pointer 700,420 --screenshot "$out" "$@"
