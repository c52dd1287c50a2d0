#!/usr/bin/env bash
# Runs chess under a virtual X display with a scripted session through the
# Extras scene (options with its sub-screens, credits, stage select, the shops,
# pause) and saves PNGs at 1280x720 and 720x1280. Uses a settings file of its own.
# Usage: tools/extras-screenshots.sh [out-folder]
set -euo pipefail
out="${1:-screenshots}"
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
cd "$(dirname "$0")/.."
mkdir -p "$out"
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

for size in 1280x720 720x1280; do
  s="$out/$size"
  cat > "$work/extras.txt" <<SCRIPT
clear
scene MainMenu
frames 20
shot $s-main-menu-extras.png
button ExtrasButton
seconds 0.7
shot $s-extras.png
state OptionMenu
seconds 0.7
message AudioMenu enable
seconds 0.7
shot $s-extras-options-audio.png
message AudioMenu disable
message GraphicsMenu enable
seconds 0.7
shot $s-extras-options-graphics.png
message GraphicsMenu disable
message InputMenu enable
seconds 0.7
shot $s-extras-options-input.png
state CreditsMenu
seconds 0.7
shot $s-extras-credits.png
state StageSelectMenu
seconds 0.7
shot $s-extras-stages.png
state ExtrasMenu
seconds 0.7
message UpgradeShop enable
seconds 0.7
shot $s-extras-upgrades.png
message UpgradeShop disable
message GoldShop enable
seconds 0.7
shot $s-extras-gold.png
state PauseMenu
seconds 0.7
shot $s-extras-pause.png
SCRIPT
  DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1 "$build/bin/chess" --size "$size" --script "$work/extras.txt" \
    --settings "$work/settings.txt" 2> >(grep -v -e '^ALSA lib' -e '^AL lib' >&2)
done
