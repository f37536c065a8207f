#!/usr/bin/env bash
# Checks `brindlemoss-tool solve` from the outside: every "win" it prints, replayed through
# `brindlemoss-tool board`, clears the level; its report lines; its errors.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# shellcheck source=../tools/usage_errors.sh
source "$(dirname "$0")/../tools/usage_errors.sh"
wins=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# solve RECORDS LEVEL PRESSES...: checks the report and, for a win, replays it after PRESSES.
check() {
  local records=("$1") level="$2"
  shift 2
  [[ -z "${records[0]}" ]] && records=() || records=(--records-in "${records[0]}")
  local report verdict
  report=$("$tool" solve "${records[@]}" "$level" "$@") || {
    fail "solve $level $*: status $?"
    return
  }
  mapfile -t lines <<<"$report"
  [[ ${#lines[@]} -eq 4 && ${lines[1]} =~ ^positions\ [0-9]+$ && ${lines[2]} =~ ^ms\ [0-9]+$ &&
    ${lines[3]} =~ ^budget\ [0-9]+$ ]] || fail "solve $level $*: report $report"
  verdict=${lines[0]}
  [[ $verdict =~ ^(win( [0-9]+,[0-9]+)+|lost|unknown)$ ]] || fail "solve $level $*: $verdict"
  [[ $verdict == win* ]] || return
  wins=$((wins + 1))
  local answer=(${verdict#win })
  local before after
  before=$("$tool" board "${records[@]}" "$level" "$@" "${answer[@]:0:${#answer[@]}-1}")
  after=$("$tool" board "${records[@]}" "$level" "$@" "${answer[@]}")
  [[ $before == *"\"level\":$level,"* && $before != *'"blocks_left":0,'* ]] ||
    fail "solve $level $*: the win clears before its last press: $before"
  # A clear is the one way a press changes the level: the next one is built.
  [[ $after == *'"score":0,'* && $after != *"\"level\":$level,"* ]] ||
    fail "solve $level $*: the win does not clear: $after"
}

for level in 1 2 3 4 9 17 40 150 260 420 500; do check "" "$level"; done
# From a position part way through level 1 and level 150.
check "" 1 240,504
check "" 150 192,504 288,504

# A level above 500 needs the records that open it.
for level in $(seq 1 500); do printf '%d,1,1,1,0,,\r\n' "$level"; done >"$work/all.ini"
check "$work/all.ini" 777

[[ $wins -gt 0 ]] || fail "no win to replay"

# The budget: a default that ends, and --budget N, which stops the search after N positions.
mapfile -t full < <("$tool" solve 500)
[[ ${full[3]} =~ ^budget\ [0-9]+$ && ${full[3]} != "budget 18446744073709551615" ]] ||
  fail "solve has no default budget: ${full[3]}"
needed=${full[1]#positions }
[[ ${full[0]} == win* && $needed -gt 1 ]] || fail "level 500 needs no search: ${full[*]}"
mapfile -t short < <("$tool" solve --budget $((needed / 2)) 500)
[[ ${short[0]} == unknown && ${short[1]#positions } -le $((needed / 2)) &&
  ${short[3]} == "budget $((needed / 2))" ]] || fail "solve --budget $((needed / 2)) 500: ${short[*]}"
mapfile -t enough < <("$tool" solve --budget "$needed" 500)
[[ ${enough[0]} == "${full[0]}" ]] || fail "solve --budget $needed 500: ${enough[*]}"

# Bad arguments: one line on stderr, status 2.
expect_usage_errors solve <<'CASES'

x
1 5,
--records-in
--records-out out.ini 1
--budget
--budget 1
--budget 0 1
--budget -3 1
--budget x 1
--budget 1e3 1
CASES

exit $((failures > 0))
