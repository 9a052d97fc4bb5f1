#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target housecrash
exec ./build/release/src/players/desktop/housecrash
