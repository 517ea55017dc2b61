#!/usr/bin/env bash
# Front-end figures that players feel, each next to the same figure of a bare
# Qt Quick Material window with one Japanese label (build/bench/anchor_window),
# measured in the same run with the two programs taking turns:
#   - launch to first rendered frame, with a kept save and on a first launch;
#   - peak memory (the largest resident set) over a run of 60 frames;
#   - CPU time over ten seconds idling on the start screen;
# and, for the program alone, CPU time over ten seconds of battle at x3 (the
# bridge's share of one battle frame is build/bench/bench_bridge
# --benchmark_filter=BattleFrame).
# Figures are medians of RUNS launches each (default 7).
# Usage: bench/frontend.sh [PROGRAM [ANCHOR]]
#   (defaults: build/tabiji and build/bench/anchor_window; build them first)
# Runs offscreen unless QT_QPA_PLATFORM names another platform (xcb under Xvfb or
# on a desktop). Offscreen the program plays no sound; elsewhere pass
# PROGRAM_ARGS=--mute to leave the sound devices alone.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TABIJI_BUILD_DIR:-build}
program=${1:-$build/tabiji}
anchor=${2:-$build/bench/anchor_window}
runs=${RUNS:-7}
read -r -a extra <<<"${PROGRAM_ARGS:-}"
for p in "$program" "$anchor"; do
  if [ ! -x "$p" ]; then
    echo "no program at $p: build it first (cmake --build $build)" >&2
    exit 1
  fi
done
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

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Milliseconds from launch to the first frame, as the program itself reports it.
first_frame() {
  local start line at
  start=$(date +%s%3N)
  line=$("$@" --frames 10 --report-timing 2>&1 | grep "first frame" || true)
  at=$(sed -n 's/.*at \([0-9]*\) ms since the epoch.*/\1/p' <<<"$line")
  if [ -z "$at" ]; then
    echo "no first frame reported by $1" >&2
    exit 1
  fi
  echo $((at - start))
}
# Peak resident set in kB over 60 frames.
peak_kb() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" --frames 60 >/dev/null 2>&1
  cat "$work/peak"
}

# A kept save: one launch made it before the timed ones. A program that warns
# (a screen that failed to load, say) would be timed drawing less than the game.
if ! "$program" --save-dir "$work/kept" --frames 10 --fail-on-warnings "${extra[@]}" \
  >"$work/check" 2>&1; then
  echo "$program failed or warned on a short run; no figures:" >&2
  cat "$work/check" >&2
  exit 1
fi
kept=() first=() anchored=() peak=() anchorPeak=()
for run in $(seq "$runs"); do
  anchored+=("$(first_frame "$anchor")")
  kept+=("$(first_frame "$program" --save-dir "$work/kept" "${extra[@]}")")
  anchored+=("$(first_frame "$anchor")")
  first+=("$(first_frame "$program" --save-dir "$work/first-$run" "${extra[@]}")")
  anchorPeak+=("$(peak_kb "$anchor")")
  peak+=("$(peak_kb "$program" --save-dir "$work/kept" "${extra[@]}")")
done
a=$(median "${anchored[@]}")
k=$(median "${kept[@]}")
f=$(median "${first[@]}")
echo "platform: $QT_QPA_PLATFORM; medians of $runs alternating launches"
echo "launch to first frame, kept save:    $k ms; anchor $a ms; ratio $(ratio "$k" "$a")"
echo "launch to first frame, first launch: $f ms; anchor $a ms; ratio $(ratio "$f" "$a")"
pm=$(median "${peak[@]}")
am=$(median "${anchorPeak[@]}")
echo "peak memory: $((pm / 1024)) MB; anchor $((am / 1024)) MB; ratio $(ratio "$pm" "$am")"

# Idle: let the start screen settle, then read the process's CPU clock over 10 s.
# Nanoseconds on a CPU, summed over the program's threads (the render thread too).
idle_ns() {
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  local before after
  before=$(cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }')
  sleep 10
  after=$(cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo $((after - before))
}
gi=$(idle_ns "$program" --save-dir "$work/kept" "${extra[@]}")
ai=$(idle_ns "$anchor")
awk -v g="$gi" -v a="$ai" 'BEGIN {
  printf "idle CPU over 10 s: %.1f ms (%.2f %% of one core); anchor %.1f ms\n",
    g / 1e6, g / 1e8, a / 1e6 }'

# A practice battle at x3, one after another (the first party at the first place).
bi=$(idle_ns "$program" --save-dir "$work/save-battle" --battle 1 --battle-x3 "${extra[@]}")
awk -v ns="$bi" 'BEGIN { printf "battle at x3: %.1f ms CPU in 10 s = %.2f %% of one core\n", ns / 1e6, ns / 1e8 }'
