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

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is missing: apt-get install xvfb (or bash tools/install-deps.sh test)" >&2
  exit 1
fi
build="${BUILD_DIR:-build}"
if [ ! -x "$build/bin/host-demo" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target host-demo
fi

# A display number nobody uses.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done

# The pointer rests over e3 so that the picked square's marker shows.
DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1 "$build/bin/host-demo" --frames 30 --pointer 700,420 \
  --screenshot "$out" "$@" 2> >(grep -v -e '^ALSA lib' -e '^AL lib' >&2)
