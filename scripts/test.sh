#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything with warnings as
# errors and runs every test (benchmarks run once, briefly, so a broken one fails the run).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-format.sh

build_dir=${TABIJI_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABIJI_WERROR=ON
cmake --build "$build_dir" --parallel "$(nproc)"
# Any qmllint warning over the app's QML fails the run.
cmake --build "$build_dir" --target all_qmllint
# The app's tests draw offscreen, with or without a display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

# The fuzz targets: a clang build of their own, each run for seconds on its seeds
# (scripts/crash-test.sh runs them longer).
fuzz_dir=${TABIJI_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTABIJI_BUILD_FUZZ=ON -DTABIJI_BUILD_TESTS=OFF -DTABIJI_BUILD_APP=OFF -DTABIJI_BUILD_BENCH=OFF
cmake --build "$fuzz_dir" --parallel "$(nproc)" --target fuzz_sheet_table fuzz_save_decode
for target in fuzz_sheet_table fuzz_save_decode; do
  corpus=$(mktemp -d)
  log="$fuzz_dir/$target.log"
  "$fuzz_dir/fuzz/$target" -max_total_time=10 "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 ||
    { tail -n 60 "$log"; exit 1; }
  tail -n 1 "$log"
  rm -rf "$corpus"
done
