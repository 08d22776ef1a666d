#!/usr/bin/env bash
# Builds the tree with Clang, AddressSanitizer and UBSan (the clang-fuzz
# preset, which also builds the libFuzzer targets of tests/fuzz) and runs
# each fuzz target for a fixed time, on a copy of its seed corpus so that the
# committed corpus does not grow. The inputs of tests/fuzz/crashes/<target>/
# run first. A crash fails the script; the input that caused it is kept under
# build/clang-fuzz/fuzz-crashes/<target>/ (commit it to
# tests/fuzz/crashes/<target>/ with the fix).
#
#   scripts/fuzz.sh                 every target, 20 seconds each
#   scripts/fuzz.sh prefs notifications
#   HUB_FUZZ_SECONDS=300 scripts/fuzz.sh gear_unlocks
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${HUB_FUZZ_SECONDS:-20}
build=build/clang-fuzz
cmake --preset clang-fuzz >/dev/null
cmake --build --preset clang-fuzz

if (($#)); then
  targets=("$@")
else
  targets=()
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

# The targets write their files under TMPDIR; a folder in memory, where there
# is one, spares the disk (the preference target syncs SQLite files).
base=${TMPDIR:-/tmp}
if [[ -d /dev/shm && -w /dev/shm ]]; then base=/dev/shm; fi
work=$(mktemp -d "$base/hub-fuzz-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
export TMPDIR=$work/tmp
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}

failed=()
for target in "${targets[@]}"; do
  program=$build/tests/fuzz/fuzz_$target
  if [[ ! -x $program || ! -d tests/fuzz/corpus/$target ]]; then
    echo "fuzz: no target $target" >&2
    failed+=("$target")
    continue
  fi
  corpus=$work/$target
  mkdir -p "$corpus"
  cp tests/fuzz/corpus/"$target"/* "$corpus"/
  inputs=("$corpus")
  if [[ -d tests/fuzz/crashes/$target ]]; then inputs+=("tests/fuzz/crashes/$target"); fi
  crashes=$build/fuzz-crashes/$target
  mkdir -p "$crashes"
  log=$work/$target.log
  if "$program" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$crashes/" \
      "${inputs[@]}" >"$log" 2>&1; then
    runs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 | cut -d' ' -f2)
    echo "fuzz $target: ${runs:-?} runs in $seconds s, no crash"
  else
    echo "fuzz $target: CRASH (input kept in $crashes/)" >&2
    grep -E '^(==[0-9]+==ERROR|SUMMARY|    #[0-9]+ )|runtime error|terminate called|what\(\)' "$log" \
      | head -40 | cut -c1-240 >&2 || true
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
