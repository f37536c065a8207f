#!/usr/bin/env bash
# The real game against a hostile desktop and a hostile records folder: a records file that is a
# FIFO or a link to an endless device stops the start within a second (exit 1, untouched), and
# the start-up error box goes with the game when the game is killed. A window destroyed by another
# program is a close request: the game saves and ends. A click on the title strip during an
# animation does not drag the window. The window manager's close request on the records screen
# closes that screen only, and its openings leave no colormaps behind on the X server.
#   reliability_test.sh GAME X_WINDOW_TOOL WORKDIR REPO
set -euo pipefail
game=$1 xtool=$2 work=$3 repo=$4
sound_driver=no-such-sound-server
stop_signal=KILL
source "$repo/tests/e2e_game/game_harness.sh"

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# The id of the top-level window named "Brindlemoss" (the game's or its error box), or nothing.
named_window() {
  xwininfo -root -tree | awk '/"Brindlemoss":/ {print $1; exit}'
}

# Starts the game and waits, at most `limit` ms, for `text` on its stderr.
start_until_said() {  # text limit
  local started
  started=$(date +%s%N)
  : >"$log"
  "$work/run/brindlemoss" >"$log" 2>&1 &
  pid=$!
  until grep -q "$1" "$log"; do
    (( $(ms_since "$started") < $2 )) || fail "not said within $2 ms: $1"
    sleep 0.02
  done
  echo "said after $(ms_since "$started") ms: $(cat "$log")"
}

wait_for_box() {
  box=""
  for _ in $(seq 200); do
    box=$(named_window)
    [[ -n "$box" ]] && return 0
    sleep 0.05
  done
  fail "no error box"
}

# The player closes the box; the game then ends with status 1.
close_box_expect_failure() {
  xdotool windowfocus --sync "$box" key Return
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 1 ]] || fail "the refused start ended with status $status"
}

# Records that are no regular file: the start stops at once, the file stays what it was.
refused_records() {  # name make-it check-it
  rm -rf "$records" "$records.lock"
  eval "$2"
  start_until_said "cannot read the records file $records: not a regular file" 1000
  wait_for_box
  close_box_expect_failure
  eval "$3" || fail "$1: the records file was changed"
}
refused_records Fifo 'mkfifo "$records"' '[[ -p "$records" ]]'
refused_records LinkToDevZero 'ln -s /dev/zero "$records"' \
  '[[ -L "$records" && $(readlink "$records") == /dev/zero && ! -e /dev/zero.lock ]]'

# A lock file that cannot be taken stops the start too, naming the file.
rm -f "$records" "$records.lock"
mkdir "$records.lock"
start_until_said "cannot take the lock file $records.lock" 5000
wait_for_box
close_box_expect_failure
[[ ! -e "$records" ]] || fail "the refused start wrote records"
rmdir "$records.lock"

# The box ends with the game: killing the game leaves no box and no process of it behind. (The
# time limit here only keeps a hung start from holding up the test.)
mkfifo "$records"
start_until_said "not a regular file" 5000
wait_for_box
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
for _ in $(seq 100); do
  [[ -z $(named_window) ]] && break
  sleep 0.05
done
[[ -z $(named_window) ]] || fail "the error box outlived the game"
rm -f "$records"

# An 8-bit screen of palette colours, on an X server of its own: the start stops with a box and a
# line naming the screen, status 1, rather than play on in windows that stay blank.
(
  unset DISPLAY
  source "$repo/scripts/xvfb"
  start_xvfb 640x480x8
  start_until_said "cannot show the game on this screen: the screen shows 8-bit PseudoColor" 5000
  wait_for_box
  close_box_expect_failure
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
)
[[ ! -e "$records" ]] || fail "the refused start wrote records"


# The game ends by itself within a few seconds, with this status.
game_ends_with() {  # status
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq $1 ]] || fail "the game ended with status $status, not $1"
}

level1_line() { iconv -f CP932 -t UTF-8 "$records" | sed -n 1p | tr -d '\r'; }

# Another program destroys the main window during an attempt: the attempt is saved, status 0.
xdotool mousemove 0 0
start_game
xdotool mousemove $((112 + 256)) $((84 + 552)) click 1
sleep 0.8
xdotool windowclose "$window"
game_ends_with 0
[[ $(level1_line) == 1,1,0,0,3,* ]] || fail "the attempt was not saved: $(level1_line)"
! grep -q "X Error\|BadWindow" "$log" || fail "an X error reached the game"

# A click on the title strip while the board animates, and the pointer moves on: no drag, the
# window stays where it was.
start_game
# One xdotool call: the game is still breaking the 3s when the press and release arrive.
xdotool mousemove $((112 + 256)) $((84 + 552)) click 1 \
  mousemove $((112 + 100)) $((84 + 12)) click 1 mousemove 700 500
sleep 1.5
[[ $(xdotool getwindowgeometry "$window") == *"Position: 112,84 "* ]] ||
  fail "the click on the title strip moved the window: $(xdotool getwindowgeometry "$window")"

# The window manager's close request on the records screen closes that screen only, and each
# opening gives back what it took on the X server.
open_and_close_records_screen() {  # how: close (the window manager's request) or destroy
  xdotool mousemove $((112 + 549)) $((84 + 12)) click 1
  score=$(visible_window '^Brindlemoss - スコア$')
  if [[ $1 == close ]]; then "$xtool" close "$score"; else xdotool windowclose "$score"; fi
  for _ in $(seq 100); do
    [[ -z $(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) ]] && break
    sleep 0.05
  done
  [[ -z $(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) ]] ||
    fail "the records screen stayed open"
  sleep 0.3
  kill -0 "$pid" 2>/dev/null || fail "the close request on the records screen ended the game"
  [[ -n $(xdotool search --onlyvisible --name '^Brindlemoss$' 2>/dev/null) ]] ||
    fail "the main window went with the records screen"
}
open_and_close_records_screen close
colormaps=$("$xtool" colormaps "$window")
for _ in 1 2 3; do open_and_close_records_screen close; done
[[ $("$xtool" colormaps "$window") == "$colormaps" ]] ||
  fail "three openings of the records screen left $(($("$xtool" colormaps "$window") - colormaps)) colormaps"
# Destroyed by another program, it closes too, and the next opening shows a screen again.
open_and_close_records_screen destroy
open_and_close_records_screen close
xdotool windowfocus --sync "$window" key Escape
game_ends_with 0

echo "reliability e2e: all steps passed"
