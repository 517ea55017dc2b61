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
