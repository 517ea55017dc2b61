#!/usr/bin/env bash
# The program's CPU over 20 s of battle at x3 (--battle 1 --battle-x3: the first
# party against the first place's waves, one battle after another), summed over
# all its threads, the render thread too. For the bridge's share of one battle
# frame see build/bench/bench_bridge --benchmark_filter=BattleFrame.
# Usage: bench/frontend_battle.sh [PROGRAM]   (default: build/tabiji; build it first)
# Runs offscreen unless QT_QPA_PLATFORM names another platform (xcb on a desktop).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-${TABIJI_BUILD_DIR:-build}/tabiji}
if [ ! -x "$program" ]; then
  echo "no program at $program: build it first (cmake --build build --target tabiji)" >&2
  exit 1
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

"$program" --save-dir "$work/save" --mute --battle 1 --battle-x3 >/dev/null 2>&1 &
pid=$!
sleep 2
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
before=$(cpu_ns)
sleep 20
after=$(cpu_ns)
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
awk -v ns=$((after - before)) \
  'BEGIN { printf "battle at x3: %.1f ms CPU in 20 s = %.2f %% of one core\n", ns / 1e6, ns / 2e8 }'
