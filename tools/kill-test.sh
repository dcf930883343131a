#!/usr/bin/env bash
# The long kill test: the game plays by itself and is killed with SIGKILL N times (default 1000) on one data
# folder; after each kill the save must open, every record read as the game wrote it, and the numbers must
# have moved only as the game's rules move them (tests/reliability/KillTest.cpp). Every 150 kills a new player
# starts on an empty folder, so the first levels and their offers are killed in too. CI runs 100 kills.
#
#   bash tools/kill-test.sh [N] [SEED]
#
# The build uses QUARN_JOBS parallel jobs (default: every core, nproc); on a machine others share, set it lower,
# e.g. QUARN_JOBS=6 bash tools/kill-test.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
kills=${1:-1000}
seed=${2:-$(date +%s)}
jobs=${QUARN_JOBS:-$(nproc)}
[[ "$kills" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ ]] || { echo "usage: bash tools/kill-test.sh [N] [SEED]" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "QUARN_JOBS must be a number of jobs, not '$jobs'" >&2; exit 2; }
cd "$here"
bash tools/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$jobs" --target quarn kill_test
echo "kill test: $kills kills, seed $seed"
build/debug/tests/reliability/kill_test --quarn build/debug/quarn --content content \
  --work build/debug/kill-test --kills "$kills" --seed "$seed" --fresh-every 150
