#!/usr/bin/env bash
# Random play on the real game for FRAMES frames (the test suite runs a short
# one): the optimised build, or the sanitizer build with --asan.
#   ./scripts/soak.sh FRAMES [SEED] [--asan]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
args=()
for a in "$@"; do
  if [ "$a" = --asan ]; then preset=asan; else args+=("$a"); fi
done
if [ ${#args[@]} -lt 1 ] || [ ${#args[@]} -gt 2 ] || ! [[ ${args[0]} =~ ^[1-9][0-9]*$ ]] ||
  { [ ${#args[@]} -eq 2 ] && ! [[ ${args[1]} =~ ^[0-9]+$ ]]; }; then
  echo "usage: $0 FRAMES [SEED] [--asan]" >&2
  exit 2
fi
./scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target test_game
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ALSOFT_DRIVERS=null
HC_SOAK_FRAMES=${args[0]} HC_SOAK_SEED=${args[1]:-1} \
  "./build/$preset/tests/test_game" --gtest_filter='Soak.*'
