#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
# Usage: tools/install-deps.sh [build|quick|test]
#   quick: what the Release build's tests need (no browser build, no clang for the fuzzers)
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libstb-dev fonts-dejavu-core libsdl2-dev libgles-dev libegl-dev libopenal-dev)
mode="${1:-build}"
case "$mode" in
  build|quick|test) ;;
  *) echo "usage: $0 [build|quick|test]" >&2; exit 2 ;;
esac
if [ "$mode" != build ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb libgl1-mesa-dri libglx-mesa0)
  # Other chess programs the tests check against: a PGN reader, an xboard
  # adapter for UCI engines and an xboard engine to play matches with.
  packages+=(pgn-extract polyglot fairymax)
  # The layout check (tools/format-check.sh) needs this very version.
  packages+=(clang-format-14)
  # A Node.js from elsewhere brings its own npm; Debian's npm would clash with it.
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
if [ "$mode" = test ]; then
  # The fuzzers' compiler, the browser build (its font cut by fonttools'
  # pyftsubset, its scripts shrunk by terser, its files precompressed with gzip
  # and brotli) and the headless browser its end-to-end test drives.
  packages+=(clang libclang-rt-14-dev emscripten fonttools node-terser brotli chromium)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
