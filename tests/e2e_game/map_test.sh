#!/usr/bin/env bash
# The map of progress in the real game under the X server in $DISPLAY (or one of our own): L
# opens it centred over the main window, drawn exactly as the headless game draws it from the
# same records; a click on a cell plays that level in the main window and saves, the map staying
# open with that level framed; Escape closes the map, and the next Escape quits. With SCALE 2 the
# same on a high-density desktop (GDK_SCALE=2, an X server of our own twice the usual size): each
# game pixel is a 2 x 2 square, and a click on the square of a cell's pixel plays that cell.
#   map_test.sh GAME TOOL WORKDIR REPO [SCALE]
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4 scale=${5:-1}
unset LC_ALL LC_MESSAGES
if [[ $scale != 1 ]]; then
  export GDK_SCALE=$scale
  own_display_args="2048x1536 -noreset"
fi
source "$repo/tests/e2e_game/game_harness.sh"

# A few levels played and cleared, in the records file's own code page and line ends.
printf '%s\r\n' "1,3,1,1,120,2026/03/01(日) 10:00:00,2026/03/01(日) 10:00:00" \
  "2,5,2,2,300,2026/03/02(月) 11:00:00,2026/03/02(月) 11:00:00" "3,2,0,0,40,,2026/03/03(火) 09:00:00" |
  iconv -f UTF-8 -t CP932 >"$records"
cp "$records" "$work/records-in.ini"

# Whether the main window's area of the screen, brought back to game pixels, equals what the
# headless game shows after the steps, once the game has caught up (the solver's answers come
# from a worker); fails after 10 s.
becomes_as_headless() {  # steps...
  local differ
  LANGUAGE=en "$tool" play "$work/expected.png" --lang en --records-in "$work/records-in.ini" "$@"
  for _ in $(seq 100); do
    import -window root -crop "$((800 * scale))x$((600 * scale))+$left+$top" +repage "$work/window.miff"
    convert "$work/window.miff" -sample "$((100 / scale))%" "$work/window.png"
    differ=$(compare -metric AE "$work/window.png" "$work/expected.png" null: 2>&1 || true)
    [[ "$differ" == 0 ]] && return 0
    sleep 0.1
  done
  fail "after 10 s the screen still differs from the headless game in $differ pixels"
}

# The pointer stays away from the windows until it clicks: a hover changes what they show.
xdotool mousemove 0 0
: >"$log"
LANGUAGE=en LANG=ja_JP.UTF-8 "$work/run/brindlemoss" >"$log" 2>&1 &
pid=$!
main=$(visible_window '^Brindlemoss$')
sleep 0.3
geometry=$(xdotool getwindowgeometry "$main")
[[ "$geometry" =~ Position:\ ([0-9]+),([0-9]+) ]] || fail "no position: $geometry"
left=${BASH_REMATCH[1]} top=${BASH_REMATCH[2]}

# L: the map, over the main window, as the headless game shows it.
xdotool key l
map=$(visible_window '^Brindlemoss - Progress$')
map_geometry=$(xdotool getwindowgeometry "$map")
[[ "$map_geometry" =~ Position:\ ([0-9]+),([0-9]+).*Geometry:\ ([0-9]+)x([0-9]+) ]] ||
  fail "no map geometry: $map_geometry"
map_left=${BASH_REMATCH[1]} map_top=${BASH_REMATCH[2]}
map_width=${BASH_REMATCH[3]} map_height=${BASH_REMATCH[4]}
[[ $map_left -eq $((left + (800 * scale - map_width) / 2)) &&
  $map_top -eq $((top + (600 * scale - map_height) / 2)) ]] ||
  fail "the map is not centred over the game: $map_geometry"
becomes_as_headless key:L

# A click on level 137's cell (row 6, column 12 of 25 cells of 24 x 18 from the grid's corner at
# (44, 32) of the map) plays it: the picture of the headless game after the same click.
# In game pixels of the main window; the screen's pixel is `scale` times as far from its corner.
x=$(((map_left - left) / scale + 44 + 11 * 24 + 12)) y=$(((map_top - top) / scale + 32 + 5 * 18 + 9))
rm -f "$records"
xdotool mousemove $((left + scale * x)) $((top + scale * y)) click 1
becomes_as_headless key:L "$x,$y"
for _ in $(seq 100); do [[ -s "$records" ]] && break; sleep 0.05; done
[[ $(iconv -f CP932 -t UTF-8 "$records" | wc -l) -eq 500 ]] || fail "the change of level was not saved"
[[ -n $(xdotool search --onlyvisible --name '^Brindlemoss - Progress$' 2>/dev/null) ]] || fail "the click closed the map"

escape_closes_then_quits '^Brindlemoss - Progress$' 'the map'
echo "map e2e: all steps passed"
