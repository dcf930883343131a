#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test. With --sanitize, builds and runs them under
# AddressSanitizer and UndefinedBehaviorSanitizer instead, built with clang++ (the plain run uses g++).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
preset=debug
[ "${1:-}" = "--sanitize" ] && preset=asan
bash "$here/tools/setup.sh"
cd "$here"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)" --timeout 300
