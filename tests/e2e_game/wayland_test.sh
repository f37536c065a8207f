#!/usr/bin/env bash
# The game on a Wayland compositor, pixel for pixel as on X11: weston runs nested in an X server
# of our own (its X11 backend), the game talks to weston alone (WAYLAND_DISPLAY set, DISPLAY
# unset, SDL_VIDEODRIVER=wayland), and the test reads weston's window back from the X server and
# drives weston's input through it. The board shows as the headless game draws it; a press breaks
# blocks; a drag of the title strip moves the window (the compositor moves it: the game cannot
# place a window there); Escape saves the records and quits.
#   wayland_test.sh GAME TOOL FIND_PICTURE WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 find_picture=$3 work=$4 repo=$5
rm -rf "$work"
mkdir -p "$work/home" "$work/run"
cp "$game" "$work/run/brindlemoss"
records=$work/run/Brindlemoss.ini
source "$repo/scripts/xvfb"
start_xvfb 1280x1024
source "$repo/scripts/weston"
source "$repo/tests/e2e_game/screen_checks.sh"
pid=""
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  stop_weston
  kill "$XVFB_PID" 2>/dev/null
  return 0
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- the game said:" >&2
  cat "$work/game.log" >&2
  echo "--- weston said:" >&2
  tail -20 "$work/runtime/weston.log" >&2
  exit 1
}

start_weston "$work/runtime" brindlemoss-test || fail "weston did not start"
# The pointer enters weston's window from outside, so that weston follows it from the start.
xdotool mousemove 1270 1010

env -u DISPLAY WAYLAND_DISPLAY=brindlemoss-test SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy \
  HOME="$work/home" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$work/run/brindlemoss" >"$work/game.log" 2>&1 &
pid=$!

# Where the picture $work/expected.png stands on the screen, waited for; "LEFT TOP".
find_shown() {
  convert "$work/expected.png" "$work/expected.ppm"
  local at
  at=$("$find_picture" --wait 30000 "$work/expected.ppm") || {
    import -window root "$work/screen.png"
    kill -0 "$pid" 2>/dev/null || fail "the game ended before $*"
    fail "the screen ($work/screen.png) never shows the headless game's picture ($*)"
  }
  echo "$at"
}
# Weston draws its pointer into the picture: it rests beside the game's window for a reading
# (weston's output is 1200 x 900, the window 800 x 600).
pointer_away() {
  if (( left >= 20 )); then xdotool mousemove $((left - 20)) $((top + 300))
  else xdotool mousemove $((left + 820)) $((top + 300)); fi
}

# Weston's panel, where no window goes, holds the pointer until the window is found.
xdotool mousemove 600 12
"$tool" play "$work/expected.png"
read -r left top < <(find_shown "the first board")

# A press on the bottom row's second block breaks its pair.
xdotool mousemove $((left + 256)) $((top + 552))
sleep 0.2
xdotool mousemove $((left + 257)) $((top + 552)) click 1
sleep 0.5
pointer_away
"$tool" play "$work/expected.png" 256,552 move:-20,300
read -r x y < <(find_shown "after the press")
[[ "$x $y" == "$left $top" ]] || fail "the window moved from $left,$top to $x,$y on a press"

# A drag of the title strip, left of the menu buttons, by (60, 48) towards the room there is.
dx=10 dy=8
(( left + 800 + 60 <= 1200 )) || dx=-10
(( top + 600 + 48 <= 900 )) || dy=-8
xdotool mousemove $((left + 300)) $((top + 12)) mousedown 1
for _ in $(seq 6); do
  xdotool mousemove_relative -- "$dx" "$dy"
  sleep 0.05
done
xdotool mouseup 1
left=$((left + 6 * dx)) top=$((top + 6 * dy))
pointer_away
read -r x y < <(find_shown "after the drag")
[[ "$x $y" == "$left $top" ]] || fail "the drag took the window to $x,$y, not $left,$top"

# Escape saves and quits; the records hold the attempt and its score.
xdotool mousemove $((left + 400)) $((top + 300))
sleep 0.2
stop_game key
[[ -f $records ]] || fail "Escape saved no records"
grep -q '^1,1,0,0,3,' "$records" ||
  fail "level 1's records line is $(sed -n 1p "$records" | iconv -f CP932 -t UTF-8)"
echo "wayland: all checks passed"
