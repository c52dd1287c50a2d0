#!/usr/bin/env bash
# Installs a folder's npm packages from its lock file, unless the installed
# ones already came from this very lock file (npm ci starts over every time).
#
# Usage: tools/npm-deps.sh DIR
set -euo pipefail
cd "$1"
stamp=node_modules/.installed-lock.json
if [ -f "$stamp" ] && cmp -s package-lock.json "$stamp"; then
  exit 0
fi
npm ci --no-audit --no-fund --silent
cp package-lock.json "$stamp"
