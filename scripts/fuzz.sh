#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each named one (all without a name)
# for SECONDS, side by side, over its seed corpus in fuzz/corpus/<target>.
# Inputs found worth keeping collect in build/fuzz/runs/<target>/corpus; a
# crash, leak or hang is written to build/fuzz/runs/<target>/ and fails the run.
#   ./scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
all=(record_fuzzer story_fuzzer script_fuzzer)
usage() {
  echo "usage: $0 SECONDS [TARGET...]   targets: ${all[*]}" >&2
  exit 2
}
[ $# -ge 1 ] && [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || usage
done

./scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
runs=build/fuzz/runs
pids=()
for t in "${targets[@]}"; do
  dir=$runs/$t
  mkdir -p "$dir/corpus"
  # -timeout: one input that takes this long is a hang and fails the run.
  build/fuzz/fuzz/$t -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$dir/" "$dir/corpus" "fuzz/corpus/$t" >"$dir/log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs_done=$(awk '/stat::number_of_executed_units/ {print $NF}' "$runs/$t/log")
  echo "fuzz: $t: ${runs_done:-?} inputs in ${seconds} s, status $status"
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -40 "$runs/$t/log"
  fi
done
exit $failed
