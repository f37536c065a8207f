#!/usr/bin/env bash
# Keyboard play against pointer play through `brindlemoss-tool play`: the same presses made with
# the arrows and Return give the same board, score bar and records as clicks; take-back by key.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Each case: a level and presses on it in board pixels (as `board` takes them), or "solve" for
# the solver's winning presses, which clear the level.
cases=(
  "1|240,504 250,400 150,500 350,450" # to a lost position
  "1|442,500 240,504 442,500"         # a press that is no move, then moves
  "2|solve"
  "3|solve"
  "7|solve"
)

# The keys that make the block at board pixel (x, y) current, whatever was current before:
# down to the bottom row and left to the first column with blocks, then right across the
# columns that hold blocks and up to the row. $board is the board as `board` prints it.
keys_to() { # x y board
  local x=$1 y=$2 board=$3 left column row before
  left=$(jq .board_left <<<"$board")
  column=$(((x - left) / 96)) row=$((y / 48))
  # Columns with a block on the bottom row, up to and including the target's.
  before=$(jq "[.board[10][0:$((column + 1))][] | select(. != 0)] | length" <<<"$board")
  local i steps=()
  for ((i = 0; i < 11; ++i)); do steps+=(key:Down); done
  for ((i = 0; i < 8; ++i)); do steps+=(key:Left); done
  for ((i = 1; i < before; ++i)); do steps+=(key:Right); done
  for ((i = row; i < 10; ++i)); do steps+=(key:Up); done
  echo "${steps[@]}"
}

for case in "${cases[@]}"; do
  level=${case%%|*} presses=${case#*|}
  if [[ $presses == solve ]]; then
    read -r verdict presses < <("$tool" solve "$level")
    [[ $verdict == win ]] || { fail "level $level: the solver says $verdict"; continue; }
  fi
  pointer=() keys=() done_presses=()
  for ((i = 1; i < level; ++i)); do
    pointer+=(714,12) # 次へ
    keys+=(key:PageDown)
  done
  for press in $presses; do
    x=${press%,*} y=${press#*,}
    board=$("$tool" board "$level" "${done_presses[@]}")
    # shellcheck disable=SC2207
    keys+=($(keys_to "$x" "$y" "$board") key:Return)
    pointer+=("$((x + 16)),$((y + 48))")
    done_presses+=("$press")
  done
  # Both end with the pointer on the last cell pressed, so both show its hover look alike.
  last="$((x + 16)),$((y + 48))"
  "$tool" play "$work/pointer.png" --records-out "$work/pointer.ini" "${pointer[@]}" "move:$last" ||
    fail "level $level: pointer play failed"
  "$tool" play "$work/keys.png" --records-out "$work/keys.ini" "${keys[@]}" "move:$last" ||
    fail "level $level: keyboard play failed"
  cmp -s "$work/pointer.png" "$work/keys.png" || fail "level $level ($presses): the screens differ"
  cmp -s "$work/pointer.ini" "$work/keys.ini" || fail "level $level ($presses): the records differ"
done

# Take-back on level 1: four presses lose it. The stamp is red over black in the band it is
# drawn in; the board is black there otherwise.
presses=(256,552 266,448 166,548 366,498)
red() { [[ $(convert "$1" -crop 400x100+200+190 -format '%[fx:mean.r-mean.g > 0.01]' info:) == 1 ]]; }
"$tool" play "$work/lost.png" --records-out "$work/lost.ini" "${presses[@]}" || fail "play failed"
red "$work/lost.png" || fail "the four presses did not lose level 1"
# An undo changes no record; it takes the stamp off.
"$tool" play "$work/undo.png" --records-out "$work/undo.ini" "${presses[@]}" key:Ctrl+Z ||
  fail "play with an undo failed"
cmp -s "$work/lost.ini" "$work/undo.ini" || fail "an undo changed the records"
red "$work/undo.png" && fail "the stamp stayed after an undo"
# Undo to the first position: the level as built, the last pressed cell current.
"$tool" play "$work/first.png" "${presses[@]}" key:Ctrl+Z key:Backspace key:Ctrl+Z key:Ctrl+Z \
  key:Ctrl+Z || fail "play undoing to the start failed"
"$tool" play "$work/built.png" move:366,498 || fail "play with a move failed"
# The score bar's first line differs (one play counted): compare the board below it, pixel by
# pixel (the files convert writes carry the time they were made).
board_differs() { compare -metric AE -crop 800x528+0+72 "$1" "$2" null: 2>&1 || true; }
[[ $(board_differs "$work/first.png" "$work/built.png") == 0 ]] ||
  fail "undo did not reach the first position"
# Redo to the end: the lost position again, stamp and all.
"$tool" play "$work/redo.png" --records-out "$work/redo.ini" "${presses[@]}" key:Ctrl+Z key:Ctrl+Z \
  key:Ctrl+Z key:Ctrl+Z key:Ctrl+Y key:Ctrl+Shift+Z key:Ctrl+Y key:Ctrl+Y ||
  fail "play with redo failed"
cmp -s "$work/lost.png" "$work/redo.png" || fail "redo to the end did not give the lost position"
cmp -s "$work/lost.ini" "$work/redo.ini" || fail "undo and redo changed the records"
# A press after an undo drops what was ahead: redo then changes nothing.
"$tool" play "$work/branch.png" "${presses[@]:0:2}" key:Ctrl+Z 256,552 || fail "play failed"
"$tool" play "$work/branch-redo.png" "${presses[@]:0:2}" key:Ctrl+Z 256,552 key:Ctrl+Y ||
  fail "play failed"
cmp -s "$work/branch.png" "$work/branch-redo.png" || fail "redo after a new press changed the board"

exit $((failures > 0))
