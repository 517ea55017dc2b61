#!/usr/bin/env bash
# Runs the sound script twice into fresh folders; the files must be equal byte
# for byte. Usage: sounds_deterministic.sh MAKE_SOUNDS_SCRIPT
set -euo pipefail
a=$(mktemp -d)
b=$(mktemp -d)
trap 'rm -rf "$a" "$b"' EXIT
bash "$1" "$a" >/dev/null
bash "$1" "$b" >/dev/null
diff -r "$a" "$b"
count=$(find "$a" -name '*.wav' | wc -l)
expected=$(bash "$1" --list | wc -l)
[[ $count == "$expected" ]] || { echo "made $count sounds, expected $expected" >&2; exit 1; }
echo "sounds: $count files, equal on two runs"
