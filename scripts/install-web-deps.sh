#!/usr/bin/env bash
# Installs what the web build and its browser test need: Debian's emscripten
# and chromium, pugixml's source (the binary package ships none, and wasm
# needs it compiled for wasm) into build/web-deps/, and playwright-core from
# npm into web/test/node_modules. Idempotent.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
apt=($sudo apt-get -o DPkg::Lock::Timeout=600 -q)

packages=(emscripten chromium dpkg-dev fonts-dejavu-core gzip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${apt[@]}" update
  updated=1
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi

# pugixml's source, the same version as the native build's library.
deps=build/web-deps
if ! compgen -G "$deps/pugixml-*/src/pugixml.cpp" >/dev/null; then
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  list=/etc/apt/sources.list.d/housecrash-deb-src.sources
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$suite" | $sudo tee "$list" >/dev/null
    updated=0
  fi
  [ "$updated" -eq 1 ] || "${apt[@]}" update
  mkdir -p "$deps"
  version=$(dpkg-query -W -f='${source:Version}\n' libpugixml-dev 2>/dev/null | head -n 1 || true)
  (cd "$deps" && apt-get -q source "pugixml${version:+=$version}")
fi

# The browser driver; it finds Debian's chromium itself through PATH.
if [ ! -d web/test/node_modules/playwright-core ]; then
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
fi
