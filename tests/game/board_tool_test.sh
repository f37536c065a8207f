#!/usr/bin/env bash
# Checks `brindlemoss-tool board` from the outside: its JSON, its records files, its errors.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# shellcheck source=../tools/usage_errors.sh
source "$(dirname "$0")/../tools/usage_errors.sh"

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Level 1 after the two 3s of the bottom row broke.
expected='{"level":1,"max_column":7,"board_left":144,"block_set":0,"blocks_left":18,"score":3,"locked":false,"bonus_level_count":0,"doomed":[],"board":[[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,1,3,2,1,0,0,0],[0,2,4,5,3,0,0,0],[1,5,5,4,4,0,0,0],[4,3,2,2,4,0,0,0]]}'
actual=$("$tool" board 1 240,504)
[[ "$actual" == "$expected" ]] || fail "board 1 240,504 printed $actual"

# Four presses leave a lone 4: level 1 is lost, its block marked and the board locked; a fifth
# press changes nothing.
lost=$("$tool" board 1 250,400 240,504 150,500 350,450)
[[ "$lost" == *'"score":15,"locked":true,'*'"doomed":[[4,10]],'* ]] || fail "not lost: $lost"
[[ $("$tool" board 1 250,400 240,504 150,500 350,450 240,504) == "$lost" ]] ||
  fail "a locked board took a press"

# Records written after a press, read back in, and the unlock rule.
"$tool" board --records-out "$work/one.ini" 1 240,504 >/dev/null || fail "records-out failed"
[[ $(grep -c $'\r$' "$work/one.ini") -eq 500 ]] || fail "records file has not 500 CR LF lines"
head -n 1 "$work/one.ini" | LC_ALL=C grep -q '^1,1,0,0,3,[0-9/]*(.*) [0-9:]*,[0-9/]*(.*) [0-9:]*'$'\r''$' ||
  fail "first line: $(head -n 1 "$work/one.ini")"
again=$("$tool" board --records-in "$work/one.ini" --records-out "$work/two.ini" 2)
cmp -s "$work/one.ini" "$work/two.ini" || fail "records changed on a run without presses"
[[ "$again" == *'"level":2,'* ]] || fail "level 2 not built: $again"

for level in $(seq 1 500); do printf '%d,1,1,1,0,,\r\n' "$level"; done >"$work/all.ini"
open=$("$tool" board --records-in "$work/all.ini" --records-out "$work/open.ini" 0)
[[ "$open" == *'"level":999,'*'"bonus_level_count":499'* ]] || fail "bonus levels not open: $open"
[[ $(wc -l <"$work/open.ini") -eq 999 ]] || fail "open records file has not 999 lines"

# Bad arguments: one line on stderr, status 2.
expect_usage_errors board <<'CASES'

x
1 5
1 5,
1 ,5
1 5,x
--records-in
--records-out
--bogus f 1
99999999999
1.5
CASES

"$tool" board --records-out "$work/missing/x.ini" 1 >/dev/null 2>&1 && fail "unwritable records file accepted"

exit $((failures > 0))
