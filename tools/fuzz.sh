#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer (clang, AddressSanitizer and UndefinedBehaviorSanitizer):
#
#   bash tools/fuzz.sh TARGET SECONDS   one target for a while: record | import | script | template
#   bash tools/fuzz.sh --ci [SECONDS]   every target over its seeds and past crashes, then SECONDS each (12)
#
# Each run starts from the target's seeds (tests/fuzz/FuzzSeeds.cmake) and the corpus it grew before
# (build/fuzz/corpus/TARGET), and ends with one line of figures. A crash stops it with the input in
# build/fuzz/crashes/TARGET/: copy that file into tests/fuzz/crashes/TARGET/ (the seeds test replays it) and
# write the test that shows the fault.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
all=(record import script template)

usage() {
  echo "usage: bash tools/fuzz.sh TARGET SECONDS | --ci [SECONDS]   (TARGET: ${all[*]})" >&2
  exit 2
}

run() {
  local target=$1 seconds=$2
  local bin=build/fuzz/tests/fuzz/fuzz_$target seeds=build/fuzz/seeds/$target corpus=build/fuzz/corpus/$target
  local crashes=build/fuzz/crashes/$target log=build/fuzz/$target.log dict=tests/fuzz/json.dict
  [ "$target" = script ] && dict=tests/fuzz/script.dict
  cmake -DNAME="$target" -DSOURCE_DIR="$here" -DWORK="$seeds" -DTARGET="$bin" -P tests/fuzz/FuzzSeeds.cmake
  mkdir -p "$corpus" "$crashes"
  local status=0
  "$bin" -max_total_time="$seconds" -timeout=10 -dict="$dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
    "$corpus" "$seeds" >"$log" 2>&1 || status=$?
  local stat
  stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  local final
  final=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  local cov ft corp
  cov=$(echo "$final" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  ft=$(echo "$final" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
  corp=$(echo "$final" | sed -n 's/.* corp: \([0-9]*\).*/\1/p')
  if [ "$status" -ne 0 ]; then
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5 >&2
    echo "fuzz $target: FAILED after $(stat number_of_executed_units) runs; full output in $log" >&2
    return 1
  fi
  echo "fuzz $target: $(stat number_of_executed_units) runs in ${seconds} s ($(stat average_exec_per_sec)/s)," \
    "coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?} inputs," \
    "peak $(stat peak_rss_mb) MiB, no crash"
}

targets=()
seconds=
if [ "${1:-}" = "--ci" ]; then
  targets=("${all[@]}")
  seconds=${2:-12}
elif [ $# -eq 2 ]; then
  targets=("$1")
  seconds=$2
  [[ " ${all[*]} " == *" $1 "* ]] || usage
else
  usage
fi
[[ "$seconds" =~ ^[0-9]+$ ]] || usage

bash tools/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
failed=0
for t in "${targets[@]}"; do run "$t" "$seconds" || failed=1; done
exit $failed
