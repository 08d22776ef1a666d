#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the hub executable.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target hub
exec build/release/app/hub "$@"
