#!/usr/bin/env bash
# Runs chess under a virtual X display with a scripted session through the
# Extras scene (options with its sub-screens, credits, the
# upgrade shop, pause) and saves PNGs at 1280x720 and 720x1280 (or the sizes in
# $SIZES, e.g. SIZES="390x844 844x390" for a phone). Uses a settings file of its own.
# Usage: tools/extras-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-screenshots}"

for size in ${SIZES:-1280x720 720x1280}; do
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
state ExtrasMenu
seconds 0.7
message UpgradeShop enable
seconds 0.7
shot $s-extras-upgrades.png
state PauseMenu
seconds 0.7
shot $s-extras-pause.png
SCRIPT
  run "$size" "$work/extras.txt"
done
