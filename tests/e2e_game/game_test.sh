#!/usr/bin/env bash
# Plays the real game under the X server in $DISPLAY (or one of our own), with a sound server that
# cannot be reached: it starts centred with level 1 drawn exactly, breaks the two 3s, drags by its
# title strip, gives way to a running copy (bringing it to the front), takes a quick double press
# as two moves, and saves its records on Escape, on SIGTERM, on SIGHUP and when the X server goes
# away. Without a display it stops at once. Its records screen opens over it, plays a level on a
# double click, resets a clear count after the question and closes on 閉じる. The keys play as
# the pointer does, take a move back and make it again; H lights the hint's block.
#   game_test.sh GAME TOOL WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4
# No such sound server: the game must play on in silence.
sound_driver=no-such-sound-server
source "$repo/tests/e2e_game/game_harness.sh"
source "$repo/tests/e2e_game/screen_checks.sh"

window_at() {  # x y
  local geometry
  geometry=$(xdotool getwindowgeometry "$window")
  [[ "$geometry" == *"Position: $1,$2 "* ]] || fail "window not at $1,$2: $geometry"
}

# sed reads to the end: an early exit (head) would fail the pipe under pipefail.
level_line() { iconv -f CP932 -t UTF-8 "$records" | sed -n "$1p" | tr -d '\r'; }
level1_line() { level_line 1; }

# Run with a display that does not work, the game must stop at once and say why.
no_display() {  # display: the value of DISPLAY, or "unset"
  local status=0
  if [[ $1 == unset ]]; then
    env -u DISPLAY timeout 20 "$work/run/brindlemoss" >"$work/game.log" 2>&1 || status=$?
  else
    DISPLAY=$1 timeout 20 "$work/run/brindlemoss" >"$work/game.log" 2>&1 || status=$?
  fi
  [[ $status -eq 1 ]] || fail "without a display ($1) the game ended with status $status"
  grep -q "cannot open the display" "$work/game.log" || fail "without a display ($1): no message"
}

# The X server's keyboard focus, as a window id in decimal.
focus_window() { xdotool getwindowfocus; }

stamp='[0-9]{4}/[0-9]{2}/[0-9]{2}\((日|月|火|水|木|金|土)\) [0-9]{2}:[0-9]{2}:[0-9]{2}'

no_display unset
no_display :9999
[[ ! -e "$records" ]] || fail "a start without a display wrote records"

xdotool mousemove 0 0
start_game
window_at 112 84
same_as_headless 112 84

# A second start while the game runs ends at once, without a window, and brings the running game
# to the front; another runtime folder changes nothing, since the lock lives beside the records.
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
xdotool windowfocus "$root"
[[ $(focus_window) != "$window" ]] || fail "the focus did not leave the game"
XDG_RUNTIME_DIR=$work/cache timeout 20 "$work/run/brindlemoss" ||
  fail "the second instance did not end quietly"
[[ $(xdotool search --name '^Brindlemoss$' | wc -l) -eq 1 ]] || fail "a second window opened"
[[ $(focus_window) == "$window" ]] || fail "the second start did not bring the game to the front"

# The two 3s of the bottom row break and the columns fall.
xdotool mousemove $((112 + 256)) $((84 + 552)) click 1
sleep 0.8
same_as_headless 112 84 256,552

# Escape saves the records: 500 lines, level 1 played once with best score 3. The sound server
# was missing: said once, and the game played on.
stop_game key
[[ $(grep -c "no sound" "$work/game.log") -eq 1 ]] || fail "the missing sound was not told once"
[[ $(wc -l <"$records") -eq 500 ]] || fail "the records file has $(wc -l <"$records") lines"
[[ $(head -c 2000 "$records" | grep -c $'\r$') -gt 0 ]] || fail "the lines do not end in CR LF"
line=$(level1_line)
[[ "$line" =~ ^1,1,0,0,3,$stamp,$stamp$ ]] || fail "level 1 line: $line"

# The next start reads them back; the title strip drags the window; a close request saves.
start_game
xdotool mousemove $((112 + 100)) $((84 + 12)) mousedown 1
sleep 0.1
for step in 1 2 3 4 5; do xdotool mousemove $((212 + 10 * step)) $((96 + 6 * step)); sleep 0.05; done
xdotool mouseup 1
sleep 0.3
window_at 162 114
xdotool mousemove $((162 + 256)) $((114 + 552)) click 1
sleep 0.8
stop_game TERM
line=$(level1_line)
[[ "$line" =~ ^1,2,0,0,3,$stamp,$stamp$ ]] || fail "after the close request: $line"

# A quick second press on the cell just emptied breaks the block that fell into it: two moves,
# as the headless game makes them. Closing the terminal (SIGHUP) saves.
twice_x=400 twice_y=552  # the 2s of the bottom row; a 5 falls into the cell and breaks with its twin
start_game
cp "$records" "$work/read_at_start.ini"
xdotool mousemove $((112 + twice_x)) $((84 + twice_y)) click --repeat 2 --delay 120 1
sleep 1.5
same_as_headless 112 84 --records-in "$work/read_at_start.ini" "$twice_x,$twice_y" "$twice_x,$twice_y"
stop_game HUP
line=$(level1_line)
[[ "$line" =~ ^1,3,0,0,[0-9]+,$stamp,$stamp$ ]] || fail "after SIGHUP: $line"

# The X server goes away under the game: the records are saved before it ends.
(
  unset DISPLAY
  source "$repo/scripts/xvfb"
  start_xvfb
  start_game
  xdotool mousemove $((112 + 256)) $((84 + 552)) click 1
  sleep 0.8
  kill "$XVFB_PID"
  status=0
  wait "$pid" || status=$?
  [[ $status -eq 1 ]] || fail "the game ended with status $status when the display went away"
)
line=$(level1_line)
[[ "$line" =~ ^1,4,0,0,[0-9]+,$stamp,$stamp$ ]] || fail "after losing the display: $line"

# The keys: the arrows make the 3 at (1, 10) current and Return breaks the two 3s; Ctrl+Z takes
# the move back and Ctrl+Shift+Z makes it again; keys typed during a move's animation follow it
# in order. Escape saves: the undone moves stay counted.
xdotool mousemove 0 0
start_game
cp "$records" "$work/read_at_start.ini"
steps=(key:Down key:Right key:Return)
xdotool key Down Right Return
becomes_as_headless 112 84 --records-in "$work/read_at_start.ini" "${steps[@]}"
steps+=(key:Ctrl+Z)
xdotool key ctrl+z
becomes_as_headless 112 84 --records-in "$work/read_at_start.ini" "${steps[@]}"
steps+=(key:Ctrl+Shift+Z key:Up key:Return key:Right key:Return key:Backspace)
xdotool key ctrl+shift+z Up Return Right Return BackSpace
becomes_as_headless 112 84 --records-in "$work/read_at_start.ini" "${steps[@]}"
"$tool" play "$work/expected.png" --records-in "$work/read_at_start.ini" \
  --records-out "$work/expected.ini" "${steps[@]}"
stop_game key
best=$(iconv -f CP932 -t UTF-8 "$work/expected.ini" | sed -n 1p | cut -d, -f5)
line=$(level1_line)
[[ "$line" =~ ^1,5,0,0,$best,$stamp,$stamp$ ]] || fail "after play by keys (best $best): $line"

# The records screen. Level 7 played, level 12 cleared twice.
sat=$'(\x93\x79)'
printf '%s\r\n' "7,12,3,3,845,2026/03/14$sat 06:09:26,2026/03/14$sat 06:09:26" \
  "12,5,2,2,57,2026/03/14$sat 07:00:00,2026/03/14$sat 07:00:00" >"$work/score-in.ini"
cp "$work/score-in.ini" "$records"
# The pointer starts away from the board: a cell under it at start would show its hover.
xdotool mousemove 0 0
start_game
# スコア opens it over the main window's top-left, with the list's keys.
started=$(date +%s%N)
xdotool mousemove $((112 + 549)) $((84 + 12)) click 1
score=""
for _ in $(seq 400); do
  score=$(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) || true
  score=${score%%$'\n'*}
  [[ -n "$score" ]] && break
  sleep 0.01
done
[[ -n "$score" ]] || fail "no records window"
echo "the records window showed $(( ($(date +%s%N) - started) / 1000000 )) ms after the press"
sleep 0.3
[[ $(xdotool getwindowgeometry "$score") == *"Position: 112,84 "* ]] || fail "records window not at 112,84"
same_as_headless 112 84 --records-in "$work/score-in.ini" 549,12
xdotool key Down
sleep 0.3
same_as_headless 112 84 --records-in "$work/score-in.ini" 549,12 key:Down
# A double click on level 7's line builds level 7 in the main window; the screen stays open.
xdotool mousemove $((112 + 100)) $((84 + 159)) click --repeat 2 --delay 80 1
sleep 0.8
same_as_headless 112 84 --records-in "$work/score-in.ini" 549,12 key:Down dbl:100,159
# Delete on level 12's line, answered Yes in the real question box.
xdotool mousemove $((112 + 100)) $((84 + 244)) click 1
sleep 0.3
xdotool key Delete
box=""
for _ in $(seq 200); do
  box=$(xwininfo -root -tree | awk '/"クリアデータの削除"/ {print $1}')
  [[ -n "$box" && $(xdotool getwindowfocus) == $((box)) ]] && break
  sleep 0.05
done
[[ -n "$box" ]] || fail "no question box"
# The box has the keyboard by itself, with no window manager to give it.
[[ $(xdotool getwindowfocus) == $((box)) ]] || fail "the question box has not the keyboard"
xdotool key Return
sleep 0.5
same_as_headless 112 84 --records-in "$work/score-in.ini" 549,12 key:Down dbl:100,159 100,244 \
  answer:yes key:Delete
# 閉じる closes it, and the board takes presses again: the four 1s of level 12's bottom row.
xdotool mousemove $((112 + 342 + 27)) $((84 + 12)) click 1
sleep 0.3
[[ -z $(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) ]] || fail "the records window stayed open"
xdotool mousemove $((112 + 208)) $((84 + 552)) click 1
sleep 1.5
stop_game key
[[ $(level_line 12) =~ ^12,6,0,0,57,.*,$stamp$ ]] || fail "level 12 after Delete and a move: $(level_line 12)"
[[ $(level_line 7) == 7,12,3,3,845,* ]] || fail "level 7 changed: $(level_line 7)"
# H: the block to press lights up as in the headless game; the answer comes from the worker
# thread and wakes the window, which waits for input meanwhile.
xdotool mousemove 0 0
start_game
cp "$records" "$work/read_at_start.ini"
xdotool key h
becomes_as_headless 112 84 --records-in "$work/read_at_start.ini" key:H
stop_game key
echo "game e2e: all steps passed"
