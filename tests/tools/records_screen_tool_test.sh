#!/usr/bin/env bash
# Checks the records screen through the developer tool: records-lines prints the list the screen
# builds, and play opens the screen, picks lines, answers its question and closes it.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
line() { sed -n "$1p" "$2"; }

# Level 7 played, level 12 cleared twice, level 30 with a seven-digit play count; the stamps are
# written in code page 932 (土 is 0x93 0x79).
sat=$'(\x93\x79)'
printf '%s\r\n' "7,12,3,3,845,2026/03/14$sat 06:09:26,2026/03/14$sat 06:09:26" \
  "12,5,2,2,57,2026/03/15$sat 10:00:00,2026/03/15$sat 10:00:00" \
  "30,1234567,0,0,0,," >"$work/in.ini"

# --- records-lines
"$tool" records-lines >"$work/fresh.txt" || fail "records-lines without records failed"
[[ $(wc -l <"$work/fresh.txt") -eq 501 ]] || fail "a fresh table gives $(wc -l <"$work/fresh.txt") lines"
[[ $(line 1 "$work/fresh.txt") == 'ﾚﾍﾞﾙ [回数][ｸﾘｱ][ﾊｲｽｺｱ][ﾊｲｽｺｱ日付]' ]] || fail "heading: $(line 1 "$work/fresh.txt")"
[[ $(line 501 "$work/fresh.txt") == ' 500     0     0     0        ' ]] || fail "level 500: $(line 501 "$work/fresh.txt")"
grep -q $'\r' "$work/fresh.txt" && fail "records-lines writes CR"

"$tool" records-lines --records-in "$work/in.ini" >"$work/lines.txt" || fail "records-lines --records-in failed"
[[ $(line 8 "$work/lines.txt") == '   7    12     3   845 26/03/14(土) 06:09:26' ]] || fail "level 7: $(line 8 "$work/lines.txt")"
[[ $(line 31 "$work/lines.txt") == '  30234567     0     0        ' ]] || fail "level 30: $(line 31 "$work/lines.txt")"

for args in "--records-out $work/x.ini" "extra" "--records-in"; do
  # shellcheck disable=SC2086
  "$tool" records-lines $args >/dev/null 2>"$work/err"
  status=$?
  [[ $status -eq 2 && $(wc -l <"$work/err") -eq 1 ]] || fail "records-lines $args: status $status, $(cat "$work/err")"
done

# --- play on the records screen (スコア is at 549,12; level n's line at y = 32 + 17 n + 8)
"$tool" play "$work/score.png" --records-in "$work/in.ini" 549,12 || fail "opening the records screen failed"
[[ $(pixel "$work/score.png" 2 300) == C0FFFF ]] || fail "no light cyan edge at the left: $(pixel "$work/score.png" 2 300)"
"$tool" play "$work/main.png" --records-in "$work/in.ini" || fail "play without steps failed"
[[ $(pixel "$work/score.png" 600 300) == $(pixel "$work/main.png" 600 300) ]] ||
  fail "the main window does not show right of the records screen"

# Delete on level 12's line, answered Yes, resets its clear count only; Escape closes the screen and
# the next Escape leaves the game, which saves.
"$tool" play "$work/deleted.png" --records-in "$work/in.ini" --records-out "$work/out.ini" \
  549,12 100,244 answer:yes key:Delete key:Escape key:Escape || fail "play with a deletion failed"
line 12 "$work/out.ini" | LC_ALL=C grep -q '^12,5,0,0,57,' || fail "level 12 after Delete: $(line 12 "$work/out.ini")"
line 7 "$work/out.ini" | LC_ALL=C grep -q '^7,12,3,3,845,' || fail "level 7 changed: $(line 7 "$work/out.ini")"

# Without an answer the question is answered No.
"$tool" play "$work/kept.png" --records-in "$work/in.ini" --records-out "$work/kept.ini" \
  549,12 100,244 key:Delete || fail "play with an unanswered question failed"
line 12 "$work/kept.ini" | LC_ALL=C grep -q '^12,5,2,2,57,' || fail "level 12 after No: $(line 12 "$work/kept.ini")"

# A double click on level 7's line builds level 7 in the main window; the screen stays open.
"$tool" play "$work/dbl.png" --records-in "$work/in.ini" 549,12 dbl:100,159 || fail "double click failed"
"$tool" play "$work/level7.png" --records-in "$work/in.ini" 714,12 714,12 714,12 714,12 714,12 714,12 ||
  fail "stepping to level 7 failed"
[[ $(pixel "$work/dbl.png" 600 400) == $(pixel "$work/level7.png" 600 400) ]] || fail "the board is not level 7's"
[[ $(pixel "$work/dbl.png" 2 300) == C0FFFF ]] || fail "the records screen closed"

# A hold is a press like a click for a list without editing: the frame moves to the line.
"$tool" play "$work/hold.png" --records-in "$work/in.ini" 549,12 hold:100,159,800 || fail "hold failed"
"$tool" play "$work/click.png" --records-in "$work/in.ini" 549,12 100,159 || fail "click failed"
cmp -s "$work/hold.png" "$work/click.png" || fail "a hold did not select the line as a click does"
cmp -s "$work/hold.png" "$work/score.png" && fail "a hold changed nothing"

for args in "hold:1,2" "hold:1,2,-5" "dbl:1" "answer:maybe" "key:NoSuchKey"; do
  "$tool" play "$work/x.png" "$args" 2>"$work/err"
  status=$?
  [[ $status -eq 2 && $(wc -l <"$work/err") -eq 1 ]] || fail "play $args: status $status, $(cat "$work/err")"
done

exit $((failures > 0))
