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
case " $* " in
  *" --help "* | *" -h "* | *" --version "* | *" -v "*) export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ;;
esac
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Run this from a desktop session, or set QT_QPA_PLATFORM (offscreen runs without one)." >&2
  exit 1
fi
exec "$build_dir/tabiji" "$@"
