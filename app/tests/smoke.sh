#!/usr/bin/env bash
# Runs the program offscreen with a fresh save folder for a few hundred frames;
# fails on any Qt or QML warning. Usage: smoke.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
save=$(mktemp -d)
runtime=$(mktemp -d)
trap 'rm -rf "$save" "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
rm -rf "$shots"
"$program" --save-dir "$save" --frames 300 --fast --fail-on-warnings --screenshot-dir "$shots"
test -s "$shots/start.png"
test -s "$shots/final.png"
test -s "$save/save.db"
echo "smoke: 300 frames, no warnings, screenshots in $shots"
