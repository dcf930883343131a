#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it. Extra arguments go to `quarn` (e.g. --headless, --size 720x1280).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/setup.sh"
(cd "$here" && cmake --preset release >/dev/null && cmake --build --preset release --target quarn -j"$(nproc)")
exec "$here/build/release/quarn" "$@"
