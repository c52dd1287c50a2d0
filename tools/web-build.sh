#!/bin/sh
# Builds the browser version into a static folder (default build-web/site):
#   tools/web-build.sh [SITE_DIR]      (build folder: $POCKET_WEB_BUILD, default build-web)
# Needs Debian's emscripten, python3, brotli and node-terser. Serve the folder over HTTPS (or from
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

# The configuration is the preset "web" (CMakePresets.json), in the build folder asked for.
(cd "$root" && emcmake cmake --preset web -B "$build") >/dev/null
cmake --build "$build" --target chess-web

mkdir -p "$site/icons"
cp "$build/bin/pocket-chess.js" "$build/bin/pocket-chess.wasm" "$build/bin/pocket-chess.data" "$site/"
[ -f "$build/bin/pocket-chess.worker.js" ] && cp "$build/bin/pocket-chess.worker.js" "$site/"
cp "$root/web/index.html" "$root/web/mirror.js" "$root/web/manifest.webmanifest" "$site/"
scripts="$site/pocket-chess.js $site/mirror.js"
[ -f "$site/pocket-chess.worker.js" ] && scripts="$scripts $site/pocket-chess.worker.js"
node "$root/tools/web-minify.js" $scripts
python3 "$root/web/make-icons.py" "$site/icons"
# The service worker keeps every file of the site; its cache name carries a
# hash of them, so a new build replaces the old cache instead of mixing with it.
files=$(cd "$site" && find . -type f ! -name '*.gz' ! -name '*.br' ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
list=$(printf "'%s', " $files)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|${list%, }|" "$root/web/sw.js" > "$site/sw.js"
# Every file also precompressed beside itself, for hosts that serve such files
# (tools/serve-web does): the browser then downloads a third of the bytes.
for file in $files sw.js; do
  rm -f "$site/$file.gz" "$site/$file.br"
  gzip -9 -n -k "$site/$file"
  brotli -q 11 -k "$site/$file"
done
echo "web-build: $site"
(cd "$site" && for file in $files sw.js; do
  printf '%-28s %9d raw %9d gzip %9d brotli\n' "$file" "$(stat -c %s "$file")" "$(stat -c %s "$file.gz")" "$(stat -c %s "$file.br")"
done)
