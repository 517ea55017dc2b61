#!/usr/bin/env bash
# The long rounds of the save's attack tests, beyond what CI runs:
#   scripts/crash-test.sh [KILLS] [FUZZ_SECONDS]
# kills a child playing the game KILLS times (default 500), then, when the fuzz
# targets are built (cmake -DTABIJI_BUILD_FUZZ=ON, clang), runs each for
# FUZZ_SECONDS (default 120).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${TABIJI_BUILD_DIR:-build}
kills=${1:-500}
fuzz_seconds=${2:-120}

cmake --build "$build_dir" --target tabiji-save-crash
"$build_dir/tools/save-crash/tabiji-save-crash" --kills "$kills" --seed "$RANDOM"

fuzz_dir=${TABIJI_FUZZ_BUILD_DIR:-build-fuzz}
if [ -d "$fuzz_dir" ]; then
  cmake --build "$fuzz_dir" --target fuzz_sheet_table fuzz_save_decode
  for target in fuzz_sheet_table fuzz_save_decode; do
    corpus="$fuzz_dir/corpus-$target"
    mkdir -p "$corpus"
    "$fuzz_dir/fuzz/$target" -max_total_time="$fuzz_seconds" "$corpus" "fuzz/corpus/$target"
  done
else
  echo "no $fuzz_dir: configure one with CC=clang CXX=clang++ cmake -S . -B $fuzz_dir -DTABIJI_BUILD_FUZZ=ON"
fi
