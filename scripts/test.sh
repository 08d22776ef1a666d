#!/usr/bin/env bash
# Sets up, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# and the benchmarks in release (so that they keep compiling), builds the tree
# with Clang and runs each fuzz target for a short time (scripts/fuzz.sh), then
# runs the tests, whose summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
cmake --preset release >/dev/null
cmake --build --preset release
scripts/fuzz.sh
ctest --preset ci
