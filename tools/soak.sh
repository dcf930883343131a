#!/usr/bin/env bash
# The long soak: one run of N levels (default 200, replays included) played by autoplay with random picks and
# random ad outcomes, in the sanitizer build (clang: AddressSanitizer, UndefinedBehaviorSanitizer,
# LeakSanitizer). No report, the save's invariants hold at every level's end, and resident memory does not
# grow from level to level (tests/reliability/SoakTest.cpp). CI runs 12 levels.
#
#   bash tools/soak.sh [N] [SEED]
#
# The build uses QUARN_JOBS parallel jobs (default: every core, nproc); on a machine others share, set it lower,
# e.g. QUARN_JOBS=6 bash tools/soak.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
levels=${1:-200}
seed=${2:-$(date +%s)}
jobs=${QUARN_JOBS:-$(nproc)}
[[ "$levels" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ ]] || { echo "usage: bash tools/soak.sh [N] [SEED]" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "QUARN_JOBS must be a number of jobs, not '$jobs'" >&2; exit 2; }
cd "$here"
bash tools/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs" --target quarn soak_test
echo "soak: $levels levels, seed $seed"
build/asan/tests/reliability/soak_test --quarn build/asan/quarn --content content \
  --work build/asan/soak --levels "$levels" --seed "$seed"
