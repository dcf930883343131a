#!/usr/bin/env bash
# Builds the release preset, runs every benchmark program (ours and the peers in the same run), prints the table
# of each figure beside its peer with the ratio, and writes it as JSON to build/release/bench/results.json.
#
#   bash tools/bench.sh                      # everything, 5 repetitions (the median counts)
#   BENCH_REPETITIONS=1 bash tools/bench.sh  # a quick look
#   bash tools/bench.sh --benchmark_filter=Hub   # extra flags go to every benchmark program
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
reps="${BENCH_REPETITIONS:-5}"
bash "$here/tools/setup.sh"
# The general-purpose engine the scenes are also run on: a benchmark peer only, never a dependency of the game.
if ! command -v godot3-server >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${sudo_cmd[@]}" apt-get update -qq && "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends godot3-server; } >&2; then
    echo "godot3-server could not be installed: the Godot rows will say so" >&2
  fi
fi
cd "$here"
cmake --preset release -DQUARN_BUILD_BENCH=ON >/dev/null
cmake --build --preset release --target benchmarks -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))"

out="$here/build/release/bench"
raw="$out/raw"
rm -rf "$raw" "$out/scratch"
mkdir -p "$raw" "$out/scratch"
export QUARN_BENCH_DIR="$out/scratch"  # databases on the same disk as a build, not in memory

status=0
for program in bench_hub bench_tween bench_frame bench_scene bench_paint bench_content bench_store bench_startup \
  bench_autoplay bench_godot; do
  [ -x "$out/$program" ] || continue
  echo "== $program" >&2
  # Repetitions in random order, ours and the peers interleaved, so a slow spell of the machine hits both.
  if ! "$out/$program" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
      --benchmark_report_aggregates_only=true \
      --benchmark_out="$raw/$program.json" --benchmark_out_format=json "$@" >"$raw/$program.log" 2>&1; then
    echo "$program failed; its output is in $raw/$program.log" >&2
    status=1
  fi
done

echo
"$out/bench_report" "$out/results.json" "$raw"/*.json
echo
echo "Written to $out/results.json (each program's own output in $raw)."
exit $status
