#!/usr/bin/env bash
# Writes app/startup-order.txt: the program's functions in the order a start runs
# them (a first launch and a kept save, 60 frames of the start screen each), as
# callgrind sees them. The link puts them first and side by side, so the pages a
# start maps hold code it runs rather than its neighbours': the kernel maps code
# in blocks of 16 pages around each page touched.
# Usage: scripts/startup-order.sh [PROGRAM...]   (default: build-release/tabiji)
# Run it again after large changes; a name no longer in the program is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
  echo "needs valgrind (apt-get install valgrind)" >&2
  exit 1
fi
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(build-release/tabiji)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime

# The functions of `object` that ran (cost of their own), in the order the
# profile names them; callgrind names each file and function once as "(id) name".
functions_of() {
  awk -v object="$2" '
    function named(text, table,   id, rest) {
      if (match(text, /^\([0-9]+\)/) == 0) return text
      id = substr(text, 2, RLENGTH - 2); rest = substr(text, RLENGTH + 2)
      if (rest != "") table[id] = rest
      return table[id]
    }
    /^ob=/ { ob = named(substr($0, 4), objects); next }
    /^cob=/ { named(substr($0, 5), objects); next }
    /^cfn=/ { named(substr($0, 5), functions); next }
    /^fn=/ { fn = named(substr($0, 4), functions); if (ob == object) print fn }
  ' "$1"
}

run=0 program_index=0
for program in "${programs[@]}"; do
  program_index=$((program_index + 1))
  object=$(realpath "$program")
  # The first run makes the save (a first launch), the second starts from it.
  for _ in first kept; do
    run=$((run + 1))
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/profile.$run" \
      "$program" --save-dir "$work/save-$program_index" --frames 60 >/dev/null 2>&1
    functions_of "$work/profile.$run" "$object" >>"$work/functions"
  done
done

{
  echo "# The program's functions in the order a start runs them (scripts/startup-order.sh)."
  # Callgrind marks a recursive call's frames with 'N; "(below main)" and bare
  # addresses name no symbol.
  sed "s/'[0-9]*$//" "$work/functions" | grep -E '^[A-Za-z_][A-Za-z0-9_.$]*$' | awk '!seen[$0]++'
} >app/startup-order.txt
echo "app/startup-order.txt: $(($(wc -l <app/startup-order.txt) - 1)) functions"
