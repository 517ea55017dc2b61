# Sourced by smoke.sh and play.sh, after `program` and `shots` are set: a fresh
# save folder ($save) and runtime folder, both removed on exit, an emptied
# screenshot folder, and a check that every screenshot a tour promises was written.
save=$(mktemp -d)
runtime=$(mktemp -d)
trap 'rm -rf "$save" "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
rm -rf "$shots"

# Usage: expect_screenshots TOUR NAME...
expect_screenshots() {
  local tour=$1
  shift
  for name in "$@"; do
    test -s "$shots/$name.png" || { echo "$tour: no screenshot $name.png" >&2; exit 1; }
  done
}
