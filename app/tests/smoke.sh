#!/usr/bin/env bash
# Runs the program offscreen with a fresh save folder through its smoke tour
# (--smoke: every main panel by tapping its tab, toasts with items, the confirm
# dialog, the rewarded video, sorting, picking and discarding in the inventory,
# a volume and the rebirth panel in the settings,
# a practice battle; about two thousand frames); fails on any Qt or QML
# warning, on a missed check of the tour, or on a missing screenshot.
# Usage: smoke.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
source "$(dirname "$0")/tour-folders.sh"
"$program" --save-dir "$save" --smoke --fast --fail-on-warnings --screenshot-dir "$shots"
expect_screenshots smoke start final panel-quest panel-status panel-inventory panel-generate panel-setting \
            crafting-selected crafting-crafted crafting-wide \
            tab-pressed toasts confirm video video-reward inventory inventory-confirm \
            inventory-multi inventory-wide inventory-materials status status-picker \
            status-equipped status-party status-chooser status-wide setting setting-rebirth-locked \
            setting-rebirth setting-rebirth-wide setting-wide battle-fight battle-wave battle-end \
            quest-place quest-running quest-wide quest-skip adventure-battle quest-result quest-after quest-route quest-advert \
            place-menu place-invest place-gather place-shop place-hire place-setup place-setup-wide
test -s "$save/save.db"
echo "smoke: the tour passed with no warnings; screenshots in $shots"
