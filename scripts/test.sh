#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test three times: an
# optimised build, an AddressSanitizer + UndefinedBehaviorSanitizer build, and
# the aarch64 phone build under qemu-aarch64; then the web build and its test
# in headless chromium, and each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Sound tests use OpenAL's silent output device; no sound card is needed.
export ALSOFT_DRIVERS=null

for preset in release asan; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset tests ==="
  ctest --preset "$preset" -j "$jobs" --timeout 300
done

./scripts/build-arm.sh

echo "=== web build ==="
HC_JOBS=$jobs ./scripts/web.sh --build-only
echo "=== web tests ==="
HC_HEADLESS_EXE=$PWD/build/release/src/players/headless/housecrash-headless \
  node --test web/test/web.test.mjs

# Each fuzz target for a short fixed time (./scripts/fuzz.sh runs longer ones).
echo "=== fuzz ==="
./scripts/fuzz.sh 30
