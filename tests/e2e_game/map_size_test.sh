#!/usr/bin/env bash
# The map of progress at the player's sizes of 150 and 200 %, on an X server of our own twice the
# usual size: the map is shown at that size, and a click lands on the cell drawn under the
# pointer, at a cell's edge too: level 137's cell starts at game pixel 308 of the map, so the
# screen pixel of that edge plays level 137 and the one before it level 136 (the play state names
# the level left on the board).
#   map_size_test.sh GAME TOOL WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4
unset GDK_SCALE
own_display_args="2048x1536 -noreset"
source "$repo/tests/e2e_game/game_harness.sh"

# The first screen pixel of game pixel $2 at $1 %, as the game maps it (rounded up).
to_screen() { echo $((($2 * $1 + 99) / 100)); }

# In the map's pixels: the first column of level 137's cell (row 6, column 12 of cells 24 x 18
# from the grid's corner at (44, 32)) and a row through its middle.
edge_x=$((44 + 11 * 24)) middle_y=$((32 + 5 * 18 + 9))
for percent in 150 200; do
  for case in 0:137 -1:136; do
    printf 'size=%d\n' "$percent" >"$work/run/settings.ini"
    start_game
    xdotool key l
    map=$(visible_window '^Brindlemoss - ')
    geometry=$(xdotool getwindowgeometry "$map")
    [[ "$geometry" =~ Position:\ ([0-9]+),([0-9]+).*Geometry:\ ([0-9]+)x([0-9]+) ]] ||
      fail "no map geometry: $geometry"
    map_left=${BASH_REMATCH[1]} map_top=${BASH_REMATCH[2]}
    [[ ${BASH_REMATCH[3]} -eq $(to_screen "$percent" 652) && ${BASH_REMATCH[4]} -eq $(to_screen "$percent" 446) ]] ||
      fail "at $percent % the map is not 652 x 446 game pixels: $geometry"
    x=$((map_left + $(to_screen "$percent" "$edge_x") + ${case%:*}))
    y=$((map_top + $(to_screen "$percent" "$middle_y")))
    xdotool mousemove "$x" "$y" click 1
    level=${case#*:}
    for _ in $(seq 100); do
      grep -qx "level=$level" "$work/run/resume.ini" 2>/dev/null && break
      sleep 0.05
    done
    escape_closes_then_quits '^Brindlemoss - ' 'the map'
    grep -qx "level=$level" "$work/run/resume.ini" ||
      fail "at $percent % screen x $x played $(grep level= "$work/run/resume.ini"), not $level"
  done
done
echo "map size e2e: all steps passed"
