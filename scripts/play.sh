#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The save lives in the
# user's data folder (~/.local/share/tabiji) unless --save-dir DIR or the
# TABIJI_SAVE_DIR variable says otherwise; every argument goes to the program
# (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build_dir=${TABIJI_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target tabiji
exec "$build_dir/tabiji" "$@"
