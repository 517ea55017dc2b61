#!/usr/bin/env bash
# Front-end figures that users feel: the time from launching the program to its
# first rendered frame (median of five launches, each with a fresh save), the
# CPU time the program spends over ten seconds idling on the start screen, and
# over twenty seconds of battle at x3. The bridge's share of one battle frame is
# build/bench/bench_bridge --benchmark_filter=BattleFrame.
# Usage: bench/frontend.sh [PROGRAM]   (default: build/tabiji; build it first)
# Runs offscreen unless QT_QPA_PLATFORM names another platform (xcb on a desktop).
# Offscreen the program plays no sound, so the figures are the game's and the
# skin's alone (the start screen: banner strip, quest panel, bottom menu); on a
# desktop with sound the music's decoding counts too (pass PROGRAM_ARGS=--mute
# to leave it out).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-${TABIJI_BUILD_DIR:-build}/tabiji}
read -r -a extra <<<"${PROGRAM_ARGS:-}"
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

# Launch to first frame: the program prints the wall clock at its first frame.
times=()
for run in 1 2 3 4 5; do
  save="$work/save-$run"
  start=$(date +%s%3N)
  line=$("$program" --save-dir "$save" --frames 10 --report-timing "${extra[@]}" 2>&1 |
    grep "first frame" || true)
  at=$(sed -n 's/.*at \([0-9]*\) ms since the epoch.*/\1/p' <<<"$line")
  if [ -z "$at" ]; then
    echo "run $run: no first frame reported" >&2
    exit 1
  fi
  times+=($((at - start)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "launch to first frame: median ${sorted[2]} ms (runs: ${times[*]} ms)"

# Nanoseconds on a CPU, summed over the program's threads (the render thread too).
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }

# CPU over `seconds` of the program run with the given flags, after 2 s to settle.
measure() {
  local what=$1 seconds=$2
  shift 2
  "$program" "$@" "${extra[@]}" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  local before after
  before=$(cpu_ns)
  sleep "$seconds"
  after=$(cpu_ns)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  awk -v ns=$((after - before)) -v s="$seconds" -v what="$what" \
    'BEGIN { printf "%s: %.1f ms CPU in %d s = %.2f %% of one core\n", what, ns / 1e6, s, ns / (s * 1e7) }'
}

measure "idle on the start screen" 10 --save-dir "$work/save-idle"
# A practice battle at x3, one after another (the first party at the first place).
measure "battle at x3" 20 --save-dir "$work/save-battle" --battle 1 --battle-x3
