#!/usr/bin/env bash
# Checks `brindlemoss-tool play` from the outside: its picture, its records files, its errors.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

size() { identify -format '%wx%h' "$1"; }
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }

# The main window as it starts: 800 x 600, the title strip's grey at the right of its name.
"$tool" play "$work/start.png" || fail "play without steps failed"
[[ $(size "$work/start.png") == 800x600 ]] || fail "picture is $(size "$work/start.png")"

# Four presses lose level 1: the stamp's red glyphs stand at (208, 152) of the board.
"$tool" play "$work/lost.png" --records-out "$work/lost.ini" 266,448 256,552 166,548 366,498 ||
  fail "play with presses failed"
cmp -s "$work/start.png" "$work/lost.png" && fail "the presses changed nothing on the screen"
head -n 1 "$work/lost.ini" | LC_ALL=C grep -q '^1,1,0,0,15,' || fail "level 1: $(head -n 1 "$work/lost.ini")"

# An exit step saves into the tool's own folder, never into the file it read.
cp "$work/lost.ini" "$work/in.ini"
"$tool" play "$work/again.png" --records-in "$work/in.ini" --records-out "$work/out.ini" \
  256,552 key:Escape || fail "play with an exit failed"
cmp -s "$work/lost.ini" "$work/in.ini" || fail "the records it read were changed"
head -n 1 "$work/out.ini" | LC_ALL=C grep -q '^1,2,0,0,15,' || fail "level 1 after a second attempt: $(head -n 1 "$work/out.ini")"

# --settings-in: the game as those settings draw it. A chosen language overrides --lang; the file
# given is only read; a file that is no settings file gives the defaults and says so.
printf '# mine\nlanguage=en\n' >"$work/settings.ini"
cp "$work/settings.ini" "$work/settings.before"
"$tool" play "$work/english.png" --lang en || fail "play --lang en failed"
"$tool" play "$work/chosen.png" --lang ja --settings-in "$work/settings.ini" key:M ||
  fail "play --settings-in failed"
"$tool" play "$work/chosen_plain.png" --lang ja --settings-in "$work/settings.ini" ||
  fail "play --settings-in failed"
cmp -s "$work/english.png" "$work/chosen_plain.png" || fail "language=en did not draw the English game"
cmp -s "$work/settings.ini" "$work/settings.before" || fail "the settings it read were changed"
cmp -s "$work/chosen.png" "$work/chosen_plain.png" && fail "M showed no notice"
printf 'language=en\n\0' >"$work/damaged.ini"
"$tool" play "$work/damaged.png" --settings-in "$work/damaged.ini" 2>"$work/damaged.err" ||
  fail "play with a damaged settings file failed"
cmp -s "$work/damaged.png" "$work/start.png" || fail "a damaged settings file did not give the defaults"
[[ $(wc -l <"$work/damaged.err") == 1 ]] || fail "a damaged settings file said: $(cat "$work/damaged.err")"

# The settings' size: the picture as the screen shows it, 150 % sharp and 200 % exact squares.
printf 'size=150\n' >"$work/size150.ini"
"$tool" play "$work/size150.png" --settings-in "$work/size150.ini" || fail "play at 150 % failed"
[[ $(size "$work/size150.png") == 1200x900 ]] || fail "150 %: the picture is $(size "$work/size150.png")"
printf 'size=200\n' >"$work/size200.ini"
"$tool" play "$work/size200.png" --settings-in "$work/size200.ini" || fail "play at 200 % failed"
convert "$work/size200.png" -sample 50% "$work/halved.png"
[[ $(compare -metric AE "$work/halved.png" "$work/start.png" null: 2>&1 || true) == 0 ]] ||
  fail "200 %: the halved picture is not the game at 100 %"

# H lights the block to press on level 1; the solver, asked about the board after that press,
# still finds a win. The lit block is where the picture differs from the start.
"$tool" play "$work/hint.png" key:H || fail "play with H failed"
box=$(convert "$work/start.png" "$work/hint.png" -compose difference -composite -trim \
  -format '%w %h %X %Y' info:)
read -r w h x y <<<"$box"
if [[ $w -gt 1 && $w -le 96 && $h -le 48 ]]; then
  press="$((x + w / 2 - 16)),$((y + h / 2 - 48))"
  verdict=$("$tool" solve 1 "$press" | sed -n 1p)
  [[ $verdict == win* ]] || fail "after the hint's press $press the solver says $verdict"
else
  fail "H changed $box of the picture, not one block"
fi

# The play state: a run writes where it stands, and a run that starts from it shows the same
# picture without a step and counts nothing; the file it read stays as it was.
"$tool" play "$work/played.png" --records-out "$work/played.ini" --play-out "$work/state.ini" \
  256,552 move:266,448 || fail "play with --play-out failed"
grep -qx 'presses=1,10' "$work/state.ini" || fail "the play state: $(cat "$work/state.ini")"
cp "$work/state.ini" "$work/state_read.ini"
"$tool" play "$work/resumed.png" --records-in "$work/played.ini" --records-out "$work/resumed.ini" \
  --play-in "$work/state.ini" --play-out "$work/state_again.ini" || fail "play with --play-in failed"
cmp -s "$work/played.png" "$work/resumed.png" || fail "the resumed game looks otherwise"
cmp -s "$work/played.ini" "$work/resumed.ini" || fail "the resume changed the records"
cmp -s "$work/state.ini" "$work/state_read.ini" || fail "the play state it read was changed"
cmp -s "$work/state.ini" "$work/state_again.ini" || fail "the resumed game keeps another state"

# A double click on a block is two presses of it; a hold is a press; an answer waits for a question.
"$tool" play "$work/dbl.png" dbl:256,552 answer:yes || fail "play with a double click failed"
"$tool" play "$work/once.png" 256,552 || fail "play with one press failed"
"$tool" play "$work/hold.png" hold:256,552,800 || fail "play with a hold failed"
cmp -s "$work/hold.png" "$work/once.png" || fail "a hold did not press the block"
cmp -s "$work/dbl.png" "$work/start.png" && fail "a double click changed nothing"

# Every key of the game's tables is a step, modifiers first.
"$tool" play "$work/keys.png" key:F1 key:F5 key:PageDown key:PageUp key:H key:Shift+Down \
  key:Ctrl+Z key:Ctrl+Shift+Z key:Ctrl+Y key:Backspace key:Space || fail "play with keys failed"

# Bad arguments: one line on stderr, status 2.
for args in "" "$work/x.png nonsense" "$work/x.png key:NoSuchKey" "$work/x.png --records-in" \
  "$work/x.png hold:1,2" "$work/x.png hold:1,2,-5" "$work/x.png dbl:1" "$work/x.png answer:maybe" \
  "$work/x.png key:Ctrl+" "$work/x.png key:F13" "$work/x.png key:F0" "$work/x.png key:Ctrl+NoSuchKey" \
  "$work/x.png key:Meta+Z" "$work/x.png --play-in"; do
  # shellcheck disable=SC2086
  "$tool" play $args 2>"$work/err"
  status=$?
  [[ $status -eq 2 && $(wc -l <"$work/err") -eq 1 ]] || fail "play $args: status $status, $(cat "$work/err")"
done

exit $((failures > 0))
