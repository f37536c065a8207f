#!/usr/bin/env bash
# Checks the bounds of `brindlemoss-tool render-text`: positions and pitches anywhere in the int
# range draw what lands on the board and no more, and a scale beyond the board's size is refused
# before any drawing.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# shellcheck source=usage_errors.sh
source "$(dirname "$0")/usage_errors.sh"

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$tool" render-text "$work/empty.png" '' 0 0 || fail "render-text of no text failed"
# Far off the board: the same empty board.
for args in "2147483647 0" "0 2147483647" "-2147483648 -2147483648 1 1 -2147483648" \
  "2147483647 2147483647 16 16 2147483647"; do
  # shellcheck disable=SC2086
  "$tool" render-text "$work/far.png" 'ABC' $args || fail "render-text ABC $args failed"
  cmp -s "$work/far.png" "$work/empty.png" || fail "render-text ABC $args drew on the board"
done
# The largest scale allowed draws.
"$tool" render-text "$work/large.png" 'A' 0 0 16 16 48 || fail "render-text at scale 16 failed"
cmp -s "$work/large.png" "$work/empty.png" && fail "render-text at scale 16 drew nothing"

# Sizes beyond the bound, and numbers that are none: one line on stderr, status 2.
expect_usage_errors render-text <<CASES
$work/x.png A 0 0 999 500 48
$work/x.png A 0 0 1 16.5 48
$work/x.png A 0 0 -1 1 48
$work/x.png A 0 0 nan 1 48
$work/x.png A 0 0 inf inf 48
$work/x.png A 2147483648 0
$work/x.png A 0 0 1 1 99999999999
CASES

exit $((failures > 0))
