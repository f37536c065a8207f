#!/usr/bin/env bash
# Drives the e2e window program with xdotool under the X server in $DISPLAY (or one of our own)
# and checks its reactions and a screenshot, pixel by pixel.
#   e2e_window_test.sh PROGRAM WORKDIR REPO
set -euo pipefail
program=$1 work=$2 repo=$3
mkdir -p "$work/home" "$work/cache"
export HOME=$work/home XDG_CACHE_HOME=$work/cache SDL_AUDIODRIVER=dummy
# Under the sanitizers: SDL unloads the X extension libraries it opened at run time, so what they
# keep until exit shows as leaks without a name to suppress. Our own code's leaks are checked by
# the unit tests; here the other checks stay on.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
own_xvfb=""
if [[ -z "${DISPLAY:-}" ]]; then
  source "$repo/scripts/xvfb"
  start_xvfb
  own_xvfb=$XVFB_PID
fi
pid=""
# One trap for everything we started: the program and, when it is ours, the X server.
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  [[ -n "$own_xvfb" ]] && kill "$own_xvfb" 2>/dev/null
  return 0
}
trap cleanup EXIT
log=$work/e2e_window.log
shot=$work/e2e_window.png

fail() { echo "FAIL: $*" >&2; echo "--- program said:" >&2; cat "$log" >&2; exit 1; }

# Waits until the program has said a line matching the pattern.
expect_line() {
  for _ in $(seq 100); do
    grep -qx -- "$1" "$log" && return 0
    sleep 0.05
  done
  fail "no line '$1'"
}

# The program's lines after the first `skip` ones, joined by "|".
lines_after() { tail -n +"$(($1 + 1))" "$log" | paste -sd'|'; }

pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info:; }

check_pixels() {  # x y colour ...
  import -window root "$shot"
  while [[ $# -gt 0 ]]; do
    local got
    got=$(pixel "$1" "$2")
    [[ "$got" == "$3" ]] || fail "pixel ($1,$2) is $got, not $3"
    shift 3
  done
}

# For a pixel that changes once the X server and the program have caught up: looks again for up
# to 5 s before failing.
check_pixel_soon() {  # x y colour
  for _ in $(seq 50); do
    import -window root "$shot"
    [[ "$(pixel "$1" "$2")" == "$3" ]] && return 0
    sleep 0.1
  done
  check_pixels "$1" "$2" "$3"
}

"$program" >"$log" 2>&1 &
pid=$!
expect_line "ready 112 84"
sleep 0.3

# The window stands centred; the board's known cells and the title strip show exactly.
check_pixels 128 132 FF0000  224 132 00FF00  128 180 0000FF  300 250 000000  900 300 000000 \
             120 86 404040  230 170 00FF00

# A click on the board, then a double-click.
n=$(wc -l <"$log")
xdotool mousemove 138 142 click 1
expect_line "click"
xdotool mousemove 140 150 click --repeat 2 --delay 80 1
expect_line "dblclick"
sleep 0.2
got=$(lines_after "$n")
want="down 1 10 10|up 1 10 10|click|down 1 12 18|up 1 12 18|click|down 1 12 18|dblclick|up 1 12 18"
[[ "$got" == "$want" ]] || fail "pointer order: $got"

# A drag of the title strip moves the window with the pointer.
xdotool mousemove 512 96 mousedown 1
sleep 0.1
for step in 1 2 3 4 5; do xdotool mousemove $((512 + 10 * step)) $((96 + 6 * step)); sleep 0.05; done
xdotool mouseup 1
expect_line "dragged 162 114"
sleep 0.3
check_pixels 178 162 FF0000  230 170 FF0000  170 116 404040

# The board's lower rows turn yellow: the question boxes below cover them, and what they
# uncover must show the window's current picture again.
xdotool key c
expect_line "filled"

# The Yes/No question blocks the program until it is answered, by key or by its buttons; it has
# the keyboard when it shows, and then the keyboard belongs to the window again. Its buttons
# stand side by side, 75 pixels wide and 8 apart, centred 26 pixels above its bottom.
question_box() {  # waits for the box to have the keyboard; sets X, Y, WIDTH and HEIGHT
  local box=""
  for _ in $(seq 100); do
    box=$(xwininfo -root -tree | awk '/"確認"/ {print $1}')
    [[ -n "$box" && $(xdotool getwindowfocus) == $((box)) ]] && break
    sleep 0.05
  done
  [[ -n "$box" ]] || fail "no question box"
  [[ $(xdotool getwindowfocus) == $((box)) ]] || fail "the question box has not the keyboard"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  BOX=$box
}
n=$(wc -l <"$log")
xdotool key q
question_box
xdotool key Return
expect_line "answer yes"
xdotool key q
question_box
xdotool mousemove $((X + WIDTH / 2 + 41)) $((Y + HEIGHT - 26)) click 1  # いいえ
expect_line "answer no"
xdotool key q
question_box
xdotool mousemove $((X + WIDTH / 2 - 41)) $((Y + HEIGHT - 26)) click 1  # はい
sleep 0.3
got=$(lines_after "$n")
[[ "$got" == "key 81|answer yes|key 81|answer no|key 81|answer yes" ]] || fail "questions: $got"
# Where the last box stood (the yellow rows span screen x 178-945, y 258-689).
cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
((cx >= 178 && cx < 946 && cy >= 258 && cy < 690)) || fail "the box at $X,$Y covered no yellow"
check_pixel_soon "$cx" "$cy" FFFF00

# A drag over before the program reads the pointer still moves the window all the way.
xdotool mousemove 512 124 mousedown 1 mousemove 532 134 mouseup 1
expect_line "dragged 182 124"

# Escape ends the program.
xdotool key Escape
expect_line "bye"
wait $pid
pid=""
grep -qx "key 27" "$log" || fail "no key 27"
grep -qx "current mode 1024 768 32" "$log" || fail "the display mode"
grep -qx "mode 1024 768 32" "$log" || fail "the display mode list"
grep -qx "stored mode 1024 768 32" "$log" || fail "the stored display mode"

# SIGTERM is handed to the program as a close request, which it answers by closing.
"$program" >"$log" 2>&1 &
pid=$!
expect_line "ready 112 84"
kill -TERM "$pid"
expect_line "bye"
wait "$pid" || fail "the program did not end cleanly after SIGTERM"
pid=""
grep -qx "quit requested" "$log" || fail "SIGTERM did not reach the program"
echo "e2e window: all steps passed"
