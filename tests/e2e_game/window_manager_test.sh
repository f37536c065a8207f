#!/usr/bin/env bash
# The game under a window manager that moves windows itself (openbox, on an X server of our own):
# a drag of the title strip, left of the menu buttons, moves the window by as much as the pointer
# (the game hands the press to the window manager through SDL's hit test; the test sees only that
# the window follows); a press on a block still breaks it, and Escape saves and quits.
#   window_manager_test.sh GAME WORKDIR REPO
set -euo pipefail
game=$1 work=$2 repo=$3
own_display_args="1280x1024"
source "$repo/tests/e2e_game/game_harness.sh"
source "$repo/tests/e2e_game/screen_checks.sh"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

position() {  # window: "X Y"
  local X Y WINDOW SCREEN WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y"
}

start_game
read -r left top < <(position "$window")
xdotool mousemove $((left + 300)) $((top + 12))
sleep 0.2
xdotool mousedown 1
for _ in $(seq 6); do
  xdotool mousemove_relative -- 10 8
  sleep 0.05
done
xdotool mouseup 1
moved=""
for _ in $(seq 40); do
  moved=$(position "$window")
  [[ $moved == "$((left + 60)) $((top + 48))" ]] && break
  sleep 0.05
done
[[ $moved == "$((left + 60)) $((top + 48))" ]] ||
  fail "the drag from $left,$top by 60,48 left the window at $moved"

# The bottom row's second block and its pair break: 3 points.
read -r left top < <(position "$window")
xdotool mousemove $((left + 256)) $((top + 552)) click 1
sleep 0.8
stop_game key
grep -q '^1,1,0,0,3,' "$records" || fail "level 1's records line is $(sed -n 1p "$records" | iconv -f CP932 -t UTF-8)"
echo "window manager: all checks passed"
