#!/usr/bin/env bash
# Builds the web player into build/web/ and serves it on 127.0.0.1.
#   ./scripts/web.sh [--port N]     build, then serve (port 8000 by default)
#   ./scripts/web.sh --build-only   build only
set -euo pipefail
cd "$(dirname "$0")/.."

port=8000
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port)
      [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || { echo "--port needs a number" >&2; exit 2; }
      port=$2
      shift
      ;;
    *) echo "usage: $0 [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

./scripts/install-web-deps.sh
# Debian's emscripten finds its JavaScript tools (acorn...) there; a node not
# from Debian does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

deps=$PWD/build/web-deps
pugixml=$(ls -d "$deps"/pugixml-*/ | head -n 1)
# nlohmann-json is header-only: its folder alone, not the rest of /usr/include.
mkdir -p "$deps/include"
ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"

emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHC_PUGIXML_SOURCE="${pugixml%/}" -DHC_NLOHMANN_INCLUDE="$deps/include" >/dev/null
cmake --build build/web-cmake -j "${HC_JOBS:-$(nproc)}"

out=build/web
mkdir -p "$out/fonts"
cp web/index.html build/web-cmake/src/players/web/housecrash.js \
  build/web-cmake/src/players/web/housecrash.wasm "$out/"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/fonts/"
echo "web build: $out/"

[ "$serve" -eq 1 ] || exit 0
exec node web/serve.mjs --root "$out" --port "$port"
