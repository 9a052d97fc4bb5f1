#!/usr/bin/env bash
# Cross-builds both players and the tests for aarch64 Linux (the phone build)
# and runs the tests under qemu-aarch64.
#   ./scripts/build-arm.sh            installs what is missing, builds, runs every test
#   HC_ARM_TESTS=REGEX ./scripts/build-arm.sh   runs only the tests whose names match
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  crossbuild-essential-arm64 qemu-user pkg-config cmake ninja-build
  libsdl2-dev:arm64 libcairo2-dev:arm64 libopenal-dev:arm64 libpugixml-dev:arm64
  nlohmann-json3-dev libgtest-dev:arm64 libgmock-dev:arm64
  fonts-dejavu-core
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
  fi
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

# Sound tests use OpenAL's silent output device; no sound card is needed.
export ALSOFT_DRIVERS=null
jobs=${HC_JOBS:-$(nproc)}
echo "=== arm64 build ==="
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$jobs"
echo "=== arm64 tests (qemu-aarch64) ==="
ctest --preset arm64 -j "$jobs" --timeout 600 ${HC_ARM_TESTS:+-R "$HC_ARM_TESTS"}
