#!/bin/sh
# Builds the browser version into a static folder (default build-web/site):
#   tools/web-build.sh [SITE_DIR]      (build folder: $POCKET_WEB_BUILD, default build-web)
# Needs Debian's emscripten and python3. Serve the folder over HTTPS (or from
# localhost); web/sw.js adds the cross-origin isolation headers threads need.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POCKET_WEB_BUILD:-"$root/build-web"}
site=${1:-"$build/site"}
# Debian's emscripten finds its JavaScript modules (acorn) only through this.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Only our pkg-config files: the system's native SDL2, OpenAL and GL ES are not
# for wasm (the native back end is then skipped), and its stb names a native library.
export PKG_CONFIG_LIBDIR="$root/web/pkgconfig"
export PKG_CONFIG_PATH=

emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPOCKET_BUILD_TESTS=OFF -DPOCKET_BUILD_BENCH=OFF -DPOCKET_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-pthread" >/dev/null
cmake --build "$build" --target chess-web

mkdir -p "$site/icons"
cp "$build/bin/pocket-chess.js" "$build/bin/pocket-chess.wasm" "$build/bin/pocket-chess.data" "$site/"
[ -f "$build/bin/pocket-chess.worker.js" ] && cp "$build/bin/pocket-chess.worker.js" "$site/"
cp "$root/web/index.html" "$root/web/manifest.webmanifest" "$site/"
python3 "$root/web/make-icons.py" "$site/icons"
# The service worker's cache name carries a hash of the files, so a new build
# replaces the old cache instead of mixing with it.
version=$(cd "$site" && cat pocket-chess.js pocket-chess.wasm pocket-chess.data index.html | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" "$root/web/sw.js" > "$site/sw.js"
echo "web-build: $site"
(cd "$site" && ls -l)
