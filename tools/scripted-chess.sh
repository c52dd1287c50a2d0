# Sourced by the screenshot scripts: builds chess, starts a virtual X display
# (Xvfb, Mesa's software GL) that is stopped on exit, and defines
#   run SIZE SCRIPT   runs chess at SIZE with a scripted session,
# with a settings file of its own in "$work", never the player's.
# Expects the repository as the current folder; BUILD_DIR picks the build.
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is missing: apt-get install xvfb (or bash tools/install-deps.sh test)" >&2
  exit 1
fi
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target chess

number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1920x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done

run() {  # size script
  DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1 "$build/bin/chess" --size "$1" --script "$2" \
    --settings "$work/settings.txt" 2> >(grep -v -e '^ALSA lib' -e '^AL lib' >&2)
}
