#!/usr/bin/env bash
# Plays a new game through its screens alone (--play-tour: an adventure at
# place 1 set up, skipped for stones, watched at x3 and collected; an item put on, one
# craft, a volume moved; then the program quits), starts the program again on
# the same save folder and checks that every change is still there
# (--play-check). Fails on any Qt or QML warning, on a missed check or on a
# missing screenshot.
# Usage: play.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
source "$(dirname "$0")/tour-folders.sh"
notes=$save/play-notes.txt
"$program" --save-dir "$save" --play-tour "$notes" --fast --fail-on-warnings --screenshot-dir "$shots"
test -s "$notes" || { echo "play: the first run left no notes" >&2; exit 1; }
"$program" --save-dir "$save" --play-check "$notes" --fast --fail-on-warnings --screenshot-dir "$shots"
expect_screenshots play play-start play-place play-setup play-adventure play-skip play-battle play-result \
            play-collected play-status play-picker play-equipped play-recipe play-crafted play-setting \
            check-start check-status check-crafting check-setting
echo "play: the game kept every change across the restart; screenshots in $shots"
