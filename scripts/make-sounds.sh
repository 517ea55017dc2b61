#!/usr/bin/env bash
# Makes the game's sounds with sox: OUT_DIR/<clip id>.wav for every clip the
# game plays (short effects, and music loops of a few bars that join without a
# seam). The output is the same on every run. A file newer than this script is
# kept, so a second run costs nothing.
#
# Usage: make-sounds.sh [OUT_DIR]   (default: assets/sounds beside this script's folder)
#        make-sounds.sh --list      (prints the clip ids, one a line)

# Chords are spelt "BASS:N1,N2,N3", commas and all; the make_<id> functions are
# called by name.
# shellcheck disable=SC2054,SC2317
set -euo pipefail

MUSIC=(bgm_town bgm_meadow bgm_lake bgm_desert bgm_dark bgm_demon bgm_boss bgm_final)
EFFECTS=(se_attack se_button se_heal se_dead se_crit se_guard se_evade se_rare_get
  se_walking se_event_success se_event_failed)

if [[ ${1:-} == --list ]]; then
  printf '%s\n' "${MUSIC[@]}" "${EFFECTS[@]}"
  exit 0
fi

self=$(readlink -f "${BASH_SOURCE[0]}")
out=${1:-$(dirname "$self")/../assets/sounds}
command -v sox >/dev/null || {
  echo "make-sounds: sox is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
}
mkdir -p "$out"

RATE=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R: the same noise on every run; -D: no dither (it is random too).
SOX=(sox -R -D -V1)
# gen OUT EFFECT...: synthesises from nothing at the project's rate, mono, 16 bits.
gen() {
  local file=$1
  shift
  "${SOX[@]}" -r "$RATE" -c 1 -n -b 16 "$file" "$@"
}
# mix OUT [-v VOLUME FILE]... [-- EFFECT...]
mix() {
  local file=$1
  shift
  local inputs=()
  while (($#)) && [[ $1 != -- ]]; do
    inputs+=("$1")
    shift
  done
  (($#)) && shift
  # One input is "-v VOLUME FILE"; sox mixes only when there are more.
  if ((${#inputs[@]} > 3)); then
    "${SOX[@]}" -m "${inputs[@]}" -b 16 "$file" "$@"
  else
    "${SOX[@]}" "${inputs[@]}" -b 16 "$file" "$@"
  fi
}

# --- music ---------------------------------------------------------------------
# A track is written in sixteenth notes of `step` samples, so every voice of a
# track has exactly the same length. Notes are "C5/2" (C5 for two sixteenths),
# "-/4" is a rest.

octave_up() { # C3 -> C4
  local note=$1
  echo "${note%[0-9]}$((${note: -1} + 1))"
}

# voice OUT WAVE GATE% TOKENS...: one melodic line. Each note sounds for GATE% of
# its length with a short attack and release, then rests.
voice() {
  local file=$1 wave=$2 gate=$3
  shift 3
  local chain=() token note len n g r
  for token in "$@"; do
    note=${token%/*}
    len=${token#*/}
    n=$((len * step))
    ((${#chain[@]})) && chain+=(:)
    if [[ $note == - ]]; then
      chain+=(synth "${n}s" sine 0)
      continue
    fi
    g=$((n * gate / 100))
    r=$((g / 3 < 1500 ? g / 3 : 1500))
    chain+=(synth "${n}s" "$wave" "$note" fade q 40s "${g}s" "${r}s" pad 0 "$((n - g))s")
  done
  gen "$file" "${chain[@]}"
  # Raw square and saw waves buzz up to the top of the band; keep their warm part.
  if [[ $wave == square || $wave == sawtooth ]]; then
    "${SOX[@]}" "$file" -b 16 "$work/soft.wav" sinc -4500
    mv "$work/soft.wav" "$file"
  fi
}

# hit_envelope SLOT_SAMPLES LENGTH RELEASE: sets `envelope` to the fade of a
# drum hit of LENGTH samples (shorter when its slot is), then silence to the
# end of the slot.
hit_envelope() {
  local slot=$1 length=$2 release=$3
  ((length > slot)) && length=$slot
  ((release > length)) && release=$length
  envelope=(fade q 10s "${length}s" "${release}s" pad 0 "$((slot - length))s")
}

# drums OUT BARS TOKENS...: one bar of K kick, S snare, H closed hat, O open
# hat and - rest, played BARS times.
drums() {
  local file=$1 bars=$2
  shift 2
  local chain=() token hit n bar envelope
  for ((bar = 0; bar < bars; bar++)); do
    for token in "$@"; do
      hit=${token%/*}
      n=$((${token#*/} * step))
      ((${#chain[@]})) && chain+=(:)
      case $hit in
        K) hit_envelope "$n" 5000 4000
          chain+=(synth "${n}s" sine 150/40 "${envelope[@]}")
          ;;
        S) hit_envelope "$n" 4500 4000
          chain+=(synth "${n}s" noise lowpass 6000 highpass 900 "${envelope[@]}")
          ;;
        H) hit_envelope "$n" 1200 1100
          chain+=(synth "${n}s" noise highpass 7000 "${envelope[@]}")
          ;;
        O) hit_envelope "$n" 6000 5000
          chain+=(synth "${n}s" noise highpass 6000 "${envelope[@]}")
          ;;
        *) chain+=(synth "${n}s" sine 0) ;;
      esac
    done
  done
  gen "$file" "${chain[@]}"
}

# The harmony of a track: one chord per half bar, "BASS:N1,N2,N3".
# bass OUT PATTERN CHORDS...: the pattern spells one half bar with R (root),
# O (root an octave up) and - (rest), e.g. "R/3 -/1 R/2 O/2".
bass() {
  local file=$1 pattern=$2
  shift 2
  local tokens=() chord root p
  for chord in "$@"; do
    root=${chord%%:*}
    for p in $pattern; do
      case ${p%/*} in
        R) tokens+=("$root/${p#*/}") ;;
        O) tokens+=("$(octave_up "$root")/${p#*/}") ;;
        *) tokens+=("-/${p#*/}") ;;
      esac
    done
  done
  voice "$file" triangle 80 "${tokens[@]}"
}

# arp OUT WAVE PATTERN CHORDS...: broken chords; the pattern names chord notes
# by number (1-3, 4 = the first an octave up) over one half bar, e.g. "1/1 2/1 3/1 4/1".
arp() {
  local file=$1 wave=$2 pattern=$3
  shift 3
  local tokens=() chord notes p i
  for chord in "$@"; do
    IFS=, read -r -a notes <<<"${chord#*:}"
    for p in $pattern; do
      i=${p%/*}
      case $i in
        -) tokens+=("-/${p#*/}") ;;
        4) tokens+=("$(octave_up "${notes[0]}")/${p#*/}") ;;
        *) tokens+=("${notes[i - 1]}/${p#*/}") ;;
      esac
    done
  done
  voice "$file" "$wave" 70 "${tokens[@]}"
}

# pad OUT WAVE CHORDS...: each chord held for its half bar, three voices.
pad() {
  local file=$1 wave=$2
  shift 2
  local k chord notes
  for k in 0 1 2; do
    local tokens=()
    for chord in "$@"; do
      IFS=, read -r -a notes <<<"${chord#*:}"
      tokens+=("${notes[k]}/8")
    done
    voice "$work/pad$k.wav" "$wave" 96 "${tokens[@]}"
  done
  mix "$file" -v 0.33 "$work/pad0.wav" -v 0.33 "$work/pad1.wav" -v 0.33 "$work/pad2.wav" \
    -- lowpass 2500
}

# finish OUT FILE REVERB%: the loop twice through the reverb, keeping the second
# pass, so the echoes of the loop's end sound over its start and the loop joins
# without a seam; then a common loudness.
finish() {
  local file=$1 in=$2 reverb=$3
  local len voice
  len=$(soxi -s "$in")
  # A voice of another length would drift against the others on every loop.
  for voice in "$work"/{lead,bass,acc,pad,drums}.wav; do
    [[ -e $voice ]] || continue
    if [[ $(soxi -s "$voice") != "$len" ]]; then
      echo "make-sounds: $(basename "$voice") of $(basename "$file") is $(soxi -s "$voice") samples, the loop $len" >&2
      exit 1
    fi
  done
  "${SOX[@]}" "$in" "$in" -b 16 "$work/twice.wav" reverb "$reverb" 50 70 trim "${len}s" "${len}s" \
    gain -n -6
  mv "$work/twice.wav" "$file"
  rm -f "$work"/{lead,bass,acc,pad,drums,mix}.wav
}

tempo() { # BPM -> samples per sixteenth
  step=$(((RATE * 15 + $1 / 2) / $1))
}

make_bgm_town() { # bright C major walk
  tempo 116
  local chords=(C3:C4,E4,G4 C3:C4,E4,G4 A2:A3,C4,E4 A2:A3,C4,E4 F2:F3,A3,C4 F2:F3,A3,C4
    G2:G3,B3,D4 G2:G3,B3,D4 C3:C4,E4,G4 C3:C4,E4,G4 A2:A3,C4,E4 A2:A3,C4,E4
    F2:F3,A3,C4 G2:G3,B3,D4 C3:C4,E4,G4 C3:C4,E4,G4)
  voice "$work/lead.wav" square 80 \
    E5/2 G5/2 C6/4 B5/2 G5/2 E5/4 A5/4 G5/2 E5/2 C5/4 E5/4 \
    F5/2 A5/2 C6/4 A5/2 F5/2 A5/4 G5/6 F5/2 E5/4 D5/4 \
    E5/2 G5/2 C6/4 D6/2 C6/2 B5/4 C6/4 A5/4 E5/4 A5/4 \
    A5/4 F5/4 B5/4 D6/4 C6/8 G5/4 -/4
  bass "$work/bass.wav" "R/3 -/1 O/2 R/2" "${chords[@]}"
  arp "$work/acc.wav" pluck "1/2 2/2 3/2 2/2" "${chords[@]}"
  drums "$work/drums.wav" 8 K/4 H/2 H/2 S/4 H/2 H/2
  mix "$work/mix.wav" -v 0.30 "$work/lead.wav" -v 0.55 "$work/bass.wav" \
    -v 0.35 "$work/acc.wav" -v 0.30 "$work/drums.wav"
  finish "$1" "$work/mix.wav" 25
}

make_bgm_meadow() { # gentle G major, pluck melody over a soft pad
  tempo 104
  local chords=(G2:G3,B3,D4 G2:G3,B3,D4 E2:E3,G3,B3 E2:E3,G3,B3 C3:C4,E4,G4 C3:C4,E4,G4
    D3:D4,F#4,A4 D3:D4,F#4,A4 G2:G3,B3,D4 G2:G3,B3,D4 B2:B3,D4,F#4 E2:E3,G3,B3
    C3:C4,E4,G4 D3:D4,F#4,A4 G2:G3,B3,D4 G2:G3,B3,D4)
  voice "$work/lead.wav" triangle 85 \
    D5/4 G5/4 B5/6 A5/2 G5/4 E5/4 G5/4 B4/4 \
    C5/4 E5/4 G5/6 E5/2 F#5/8 A5/4 F#5/4 \
    G5/4 B5/4 D6/6 B5/2 F#5/4 A5/4 G5/4 E5/4 \
    E5/4 G5/4 A5/4 F#5/4 G5/12 -/4
  bass "$work/bass.wav" "R/4 O/2 R/2" "${chords[@]}"
  arp "$work/acc.wav" pluck "1/2 3/2 4/2 3/2" "${chords[@]}"
  pad "$work/pad.wav" sine "${chords[@]}"
  drums "$work/drums.wav" 8 K/6 H/2 -/4 H/4
  mix "$work/mix.wav" -v 0.40 "$work/lead.wav" -v 0.45 "$work/bass.wav" \
    -v 0.35 "$work/acc.wav" -v 0.30 "$work/pad.wav" -v 0.15 "$work/drums.wav"
  finish "$1" "$work/mix.wav" 40
}

make_bgm_lake() { # still water: slow D major sevenths, sine bells
  tempo 80
  local chords=(D3:F#4,A4,C#5 D3:F#4,A4,C#5 B2:D4,F#4,A4 B2:D4,F#4,A4 G2:B3,D4,F#4 G2:B3,D4,F#4
    A2:C#4,E4,G4 A2:C#4,E4,G4 D3:F#4,A4,C#5 D3:F#4,A4,C#5 F#2:A3,C#4,E4 B2:D4,F#4,A4
    G2:B3,D4,F#4 A2:C#4,E4,A4 D3:F#4,A4,D5 D3:F#4,A4,D5)
  voice "$work/lead.wav" sine 90 \
    A5/6 F#5/2 E5/4 D5/4 F#5/8 -/4 A5/4 \
    B5/6 A5/2 F#5/4 D5/4 E5/12 -/4 \
    A5/6 C#6/2 B5/4 A5/4 F#5/8 E5/4 C#5/4 \
    D5/4 F#5/4 E5/4 C#5/4 D5/12 -/4
  bass "$work/bass.wav" "R/6 O/2" "${chords[@]}"
  arp "$work/acc.wav" pluck "1/1 2/1 3/1 4/1 3/1 2/1 1/1 -/1" "${chords[@]}"
  pad "$work/pad.wav" triangle "${chords[@]}"
  mix "$work/mix.wav" -v 0.40 "$work/lead.wav" -v 0.40 "$work/bass.wav" \
    -v 0.30 "$work/acc.wav" -v 0.35 "$work/pad.wav"
  finish "$1" "$work/mix.wav" 70
}

make_bgm_desert() { # E phrygian dominant over a drone, hand drums
  tempo 96
  local chords=(E2:E3,G#3,B3 E2:E3,G#3,B3 F2:F3,A3,C4 E2:E3,G#3,B3 D2:D3,F3,A3 D2:D3,F3,A3
    E2:E3,G#3,B3 E2:E3,G#3,B3 E2:E3,G#3,B3 E2:E3,G#3,B3 F2:F3,A3,C4 F2:F3,A3,C4
    G2:G3,B3,D4 F2:F3,A3,C4 E2:E3,G#3,B3 E2:E3,G#3,B3)
  voice "$work/lead.wav" square 75 \
    E5/3 F5/1 G#5/4 A5/2 G#5/2 F5/4 E5/8 -/4 B4/4 \
    D5/3 E5/1 F5/4 A5/4 G#5/2 F5/2 E5/12 -/4 \
    B5/3 A5/1 G#5/4 F5/2 E5/2 F5/4 A5/4 C6/4 B5/4 A5/4 \
    G#5/4 F5/4 E5/4 D5/4 E5/12 -/4
  bass "$work/bass.wav" "R/3 R/3 O/2" "${chords[@]}"
  arp "$work/acc.wav" pluck "1/2 -/1 2/1 3/2 2/2" "${chords[@]}"
  drums "$work/drums.wav" 8 K/3 S/3 K/2 H/2 S/2 H/2 H/2
  mix "$work/mix.wav" -v 0.25 "$work/lead.wav" -v 0.55 "$work/bass.wav" \
    -v 0.35 "$work/acc.wav" -v 0.30 "$work/drums.wav" -- lowpass 4500
  finish "$1" "$work/mix.wav" 35
}

make_bgm_dark() { # caves and ruins: slow A minor, low pad, sparse bell
  tempo 72
  local chords=(A2:A3,C4,E4 A2:A3,C4,E4 F2:F3,A3,C4 F2:F3,A3,C4 D2:D3,F3,A3 D2:D3,F3,A3
    E2:E3,G#3,B3 E2:E3,G#3,B3 A2:A3,C4,E4 A2:A3,C4,E4 F2:F3,A3,C4 D2:D3,F3,A3
    E2:E3,G#3,B3 E2:E3,G#3,B3 A2:A3,C4,E4 A2:A3,C4,E4)
  voice "$work/lead.wav" pluck 95 \
    E5/8 C5/4 B4/4 A4/12 -/4 F5/8 E5/4 C5/4 D5/12 -/4 \
    C5/8 D5/4 E5/4 F5/8 E5/4 D5/4 B4/8 G#4/4 B4/4 A4/12 -/4
  bass "$work/bass.wav" "R/8" "${chords[@]}"
  arp "$work/acc.wav" sine "1/2 -/2 3/2 -/2" "${chords[@]}"
  pad "$work/pad.wav" triangle "${chords[@]}"
  drums "$work/drums.wav" 8 K/8 -/6 H/2
  mix "$work/mix.wav" -v 0.45 "$work/lead.wav" -v 0.45 "$work/bass.wav" \
    -v 0.20 "$work/acc.wav" -v 0.45 "$work/pad.wav" -v 0.20 "$work/drums.wav" -- lowpass 3500
  finish "$1" "$work/mix.wav" 80
}

make_bgm_demon() { # the demon lands: driving D minor
  tempo 126
  local chords=(D2:D3,F3,A3 D2:D3,F3,A3 A#1:A#2,D3,F3 A#1:A#2,D3,F3 C2:C3,E3,G3 C2:C3,E3,G3
    A1:A2,C#3,E3 A1:A2,C#3,E3 D2:D3,F3,A3 D2:D3,F3,A3 G1:G2,A#2,D3 G1:G2,A#2,D3
    A#1:A#2,D3,F3 C2:C3,E3,G3 A1:A2,C#3,E3 A1:A2,C#3,E3)
  voice "$work/lead.wav" square 70 \
    D5/2 D5/2 F5/2 A5/2 D6/4 C6/2 A5/2 A#5/4 A5/2 F5/2 D5/8 \
    E5/2 E5/2 G5/2 C6/2 A#5/4 A5/2 G5/2 A5/4 E5/4 C#5/8 \
    D5/2 F5/2 A5/4 D6/4 C6/2 A#5/2 A#5/4 G5/2 D5/2 G5/8 \
    F5/2 A#5/2 D6/4 E5/2 G5/2 C6/4 C#6/8 A5/8
  bass "$work/bass.wav" "R/1 R/1 O/1 R/1 R/1 R/1 O/1 R/1" "${chords[@]}"
  arp "$work/acc.wav" square "1/1 2/1 3/1 4/1 3/1 2/1 1/1 2/1" "${chords[@]}"
  drums "$work/drums.wav" 8 K/2 H/2 S/2 H/2 K/2 K/2 S/2 H/2
  mix "$work/mix.wav" -v 0.25 "$work/lead.wav" -v 0.50 "$work/bass.wav" \
    -v 0.12 "$work/acc.wav" -v 0.35 "$work/drums.wav" -- lowpass 5000
  finish "$1" "$work/mix.wav" 20
}

make_bgm_boss() { # a boss: fast E minor with a chromatic edge
  tempo 152
  local chords=(E2:E3,G3,B3 E2:E3,G3,B3 C2:C3,E3,G3 D2:D3,F#3,A3 E2:E3,G3,B3 E2:E3,G3,B3
    C2:C3,E3,G3 B1:B2,D#3,F#3 A1:A2,C3,E3 A1:A2,C3,E3 B1:B2,D#3,F#3 B1:B2,D#3,F#3
    C2:C3,E3,G3 D2:D3,F#3,A3 B1:B2,D#3,F#3 B1:B2,D#3,F#3)
  voice "$work/lead.wav" square 65 \
    E5/2 B4/2 E5/2 G5/2 F#5/2 E5/2 D#5/2 E5/2 G5/4 A5/4 B5/8 \
    E5/2 B4/2 E5/2 G5/2 F#5/2 E5/2 D#5/2 E5/2 C6/4 B5/4 D#5/8 \
    C5/2 E5/2 A5/2 C6/2 B5/4 A5/4 D#5/2 F#5/2 B5/2 D#6/2 C6/4 B5/4 \
    G5/2 E5/2 C6/2 G5/2 A5/2 F#5/2 D6/2 A5/2 B5/8 D#5/4 F#5/4
  bass "$work/bass.wav" "R/1 O/1 R/1 O/1 R/1 O/1 R/1 O/1" "${chords[@]}"
  arp "$work/acc.wav" square "1/1 3/1 2/1 3/1 1/1 3/1 2/1 3/1" "${chords[@]}"
  drums "$work/drums.wav" 8 K/2 H/2 S/2 K/2 K/2 H/2 S/2 O/2
  mix "$work/mix.wav" -v 0.25 "$work/lead.wav" -v 0.50 "$work/bass.wav" \
    -v 0.12 "$work/acc.wav" -v 0.40 "$work/drums.wav" -- lowpass 5500
  finish "$1" "$work/mix.wav" 15
}

make_bgm_final() { # the last battle: C minor march, rising to a major end
  tempo 138
  local chords=(C2:C3,D#3,G3 C2:C3,D#3,G3 G#1:G#2,C3,D#3 G#1:G#2,C3,D#3 A#1:A#2,D3,F3 A#1:A#2,D3,F3
    G1:G2,B2,D3 G1:G2,B2,D3 C2:C3,D#3,G3 C2:C3,D#3,G3 F1:F2,G#2,C3 F1:F2,G#2,C3
    G#1:G#2,C3,D#3 A#1:A#2,D3,F3 G1:G2,B2,D3 G1:G2,B2,D3)
  voice "$work/lead.wav" square 75 \
    C5/4 G5/4 D#5/2 D5/2 C5/4 G#5/4 G5/4 F5/4 D#5/4 \
    F5/4 A#5/4 D6/4 C6/2 A#5/2 B5/8 G5/4 D5/4 \
    C5/2 D#5/2 G5/4 C6/6 D6/2 D#6/4 C6/4 G#5/4 F5/4 \
    D#6/4 D6/4 C6/4 A#5/4 B5/12 -/4
  bass "$work/bass.wav" "R/2 R/1 R/1 O/2 R/2" "${chords[@]}"
  pad "$work/pad.wav" sawtooth "${chords[@]}"
  arp "$work/acc.wav" square "1/1 2/1 3/1 2/1 4/1 3/1 2/1 3/1" "${chords[@]}"
  drums "$work/drums.wav" 8 K/2 K/2 S/2 H/2 K/2 H/2 S/2 S/1 S/1
  mix "$work/mix.wav" -v 0.25 "$work/lead.wav" -v 0.50 "$work/bass.wav" -v 0.20 "$work/pad.wav" \
    -v 0.10 "$work/acc.wav" -v 0.40 "$work/drums.wav" -- lowpass 5000
  finish "$1" "$work/mix.wav" 30
}

# --- effects -------------------------------------------------------------------

# polish OUT IN [PEAK_DB]: a common peak level (square tones sound louder, so
# they take a lower one) and a short tail of silence, so no effect ends on a click.
polish() {
  local file=$1 in=$2 peak=${3:--3}
  "${SOX[@]}" "$in" -b 16 "$file" gain -n "$peak" pad 0 0.02
}

make_se_button() { # a soft blip
  gen "$work/a.wav" synth 0.07 sine 1320 fade q 0.002 0.07 0.06
  gen "$work/b.wav" synth 0.07 sine 2640 fade q 0.001 0.03 0.028 pad 0 0.04
  mix "$work/m.wav" -v 0.8 "$work/a.wav" -v 0.2 "$work/b.wav"
  polish "$1" "$work/m.wav"
}

make_se_attack() { # a swish and a thump
  gen "$work/a.wav" synth 0.16 noise bandpass 2200 1.5q fade q 0.03 0.16 0.12
  gen "$work/b.wav" synth 0.14 sine 180/55 fade q 0.002 0.14 0.12 pad 0.05
  mix "$work/m.wav" -v 0.6 "$work/a.wav" -v 0.9 "$work/b.wav"
  polish "$1" "$work/m.wav"
}

make_se_crit() { # a sharper swish, a heavy hit and a ring
  gen "$work/a.wav" synth 0.12 noise highpass 2500 fade q 0.01 0.12 0.1
  gen "$work/b.wav" synth 0.22 square 300/60 lowpass 1800 fade q 0.002 0.22 0.2 pad 0.04
  gen "$work/c.wav" synth 0.45 pluck E6 fade q 0.001 0.45 0.4 pad 0.05
  gen "$work/d.wav" synth 0.45 pluck B6 fade q 0.001 0.45 0.4 pad 0.05
  mix "$work/m.wav" -v 0.5 "$work/a.wav" -v 0.8 "$work/b.wav" -v 0.4 "$work/c.wav" \
    -v 0.3 "$work/d.wav"
  polish "$1" "$work/m.wav"
}

make_se_guard() { # metal on metal: two detuned partials ringing out
  gen "$work/a.wav" synth 0.4 sine 820 fade q 0.001 0.4 0.38
  gen "$work/b.wav" synth 0.4 sine 1187 fade q 0.001 0.3 0.29 pad 0 0.1
  gen "$work/c.wav" synth 0.05 noise bandpass 3000 2q fade q 0.001 0.05 0.045 pad 0 0.35
  mix "$work/m.wav" -v 0.6 "$work/a.wav" -v 0.4 "$work/b.wav" -v 0.6 "$work/c.wav"
  polish "$1" "$work/m.wav"
}

make_se_evade() { # a quick whoosh past
  gen "$work/a.wav" synth 0.22 pinknoise highpass 1500 fade q 0.08 0.22 0.14
  gen "$work/b.wav" synth 0.22 sine 500/1400 fade q 0.06 0.22 0.16
  mix "$work/m.wav" -v 0.7 "$work/a.wav" -v 0.2 "$work/b.wav"
  polish "$1" "$work/m.wav"
}

make_se_heal() { # a rising sparkle
  local notes=(C5 E5 G5 C6 E6) i
  for i in "${!notes[@]}"; do
    gen "$work/n$i.wav" synth 0.5 triangle "${notes[i]}" fade q 0.005 0.5 0.45 pad "$((i * RATE * 7 / 100))s"
  done
  "${SOX[@]}" -m "$work"/n?.wav -b 16 "$work/m.wav" reverb 40
  polish "$1" "$work/m.wav"
}

make_se_dead() { # falling tones, fading
  gen "$work/m.wav" synth 0.18 square G4 fade q 0.005 0.18 0.05 : synth 0.18 square D4 fade q 0.005 0.18 0.05 \
    : synth 0.5 square A3/E3 fade q 0.005 0.5 0.45
  "${SOX[@]}" "$work/m.wav" -b 16 "$work/n.wav" lowpass 1500 reverb 30
  polish "$1" "$work/n.wav" -9
}

make_se_rare_get() { # a bright fanfare
  gen "$work/a.wav" synth 0.09 square C6 fade q 0.003 0.09 0.03 : synth 0.09 square E6 fade q 0.003 0.09 0.03 \
    : synth 0.09 square G6 fade q 0.003 0.09 0.03 : synth 0.7 square C7 fade q 0.003 0.7 0.6
  gen "$work/b.wav" synth 0.97 pluck C5 fade q 0.003 0.97 0.7
  gen "$work/c.wav" synth 0.7 triangle E5 fade q 0.01 0.7 0.6 pad 0.27
  gen "$work/d.wav" synth 0.7 triangle G5 fade q 0.01 0.7 0.6 pad 0.27
  mix "$work/m.wav" -v 0.35 "$work/a.wav" -v 0.4 "$work/b.wav" -v 0.3 "$work/c.wav" \
    -v 0.3 "$work/d.wav" -- lowpass 6000 reverb 35
  polish "$1" "$work/m.wav"
}

make_se_walking() { # one footstep on earth
  gen "$work/a.wav" synth 0.09 brownnoise lowpass 500 fade q 0.004 0.09 0.08
  gen "$work/b.wav" synth 0.06 sine 95/60 fade q 0.002 0.06 0.05
  mix "$work/m.wav" -v 0.8 "$work/a.wav" -v 0.5 "$work/b.wav"
  polish "$1" "$work/m.wav"
}

make_se_event_success() { # two notes up, a major third
  gen "$work/a.wav" synth 0.14 triangle G5 fade q 0.004 0.14 0.06 : synth 0.5 triangle C6 fade q 0.004 0.5 0.45
  gen "$work/b.wav" synth 0.64 pluck E5 fade q 0.003 0.64 0.5 pad 0.14
  mix "$work/m.wav" -v 0.7 "$work/a.wav" -v 0.35 "$work/b.wav" -- reverb 30
  polish "$1" "$work/m.wav"
}

make_se_event_failed() { # two notes down, dull
  gen "$work/m.wav" synth 0.16 square E4 fade q 0.004 0.16 0.06 : synth 0.45 square C4/A#3 fade q 0.004 0.45 0.4
  "${SOX[@]}" "$work/m.wav" -b 16 "$work/n.wav" lowpass 1200
  polish "$1" "$work/n.wav" -9
}

made=0
for id in "${MUSIC[@]}" "${EFFECTS[@]}"; do
  target="$out/$id.wav"
  [[ -s $target && $target -nt $self ]] && continue
  # Written beside and renamed, so a file cut short by a failed run is never taken as done.
  "make_$id" "$work/$id.wav"
  mv "$work/$id.wav" "$target"
  made=$((made + 1))
done
((made)) && echo "make-sounds: made $made sound(s) in $out"
exit 0
