#!/usr/bin/env bash
# The game on a high-density desktop, under an X server of its own twice the usual size. With
# GDK_SCALE=2 the window is 1600 x 1200 at twice the centred position, each game pixel a 2 x 2
# square, its picture halved equals the headless game's, a click at screen (2x, 2y) presses game
# pixel (x, y), and the title strip drags it in game pixels; it carries the class the launcher
# entry names, and an icon; the records screen's question is scaled too and answers Return and
# Escape. An Xft.dpi of 192 asks for the same scale, one of 144 (or a "*dpi") for 150 %, where a
# click at a cell's edge lands on the cell drawn there. The player's size overrides the desktop's
# and a change in the settings window resizes the window at once. A work area too small for a
# size lowers it.
#   scaling_test.sh GAME TOOL WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4
export GDK_SCALE=2
# -noreset: the X resources set below must outlive the client that sets them.
own_display_args="2048x1536 -noreset"
source "$repo/tests/e2e_game/game_harness.sh"

stop_game() {
  xdotool key Escape
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "the game exited with status $status"
}

start_game
geometry=$(xdotool getwindowgeometry "$window")
[[ "$geometry" == *"Position: 224,168 "* && "$geometry" == *"Geometry: 1600x1200"* ]] ||
  fail "window not 1600x1200 at 224,168: $geometry"
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == 'WM_CLASS(STRING) = "brindlemoss", "brindlemoss"' ]] || fail "class: $class"
# (into a file: grep -q would end the pipe early and fail it under pipefail)
xprop -id "$window" _NET_WM_ICON >"$work/icon.txt"
grep -q 'Icon (64 x 64)' "$work/icon.txt" || fail "no 64 x 64 icon"

# Every game pixel is a 2 x 2 square, and the halved picture is the headless game's.
same_as_headless() {  # steps...
  "$tool" play "$work/expected.png" "$@"
  # Uncompressed intermediates: PNG coding of this size is slow on a loaded machine.
  import -window root -crop 1600x1200+224+168 +repage "$work/window.miff"
  convert "$work/window.miff" -sample 50% "$work/halved.miff"
  convert "$work/halved.miff" -sample 200% "$work/doubled.miff"
  local blocky differ
  blocky=$(compare -metric AE "$work/window.miff" "$work/doubled.miff" null: 2>&1 || true)
  [[ "$blocky" == 0 ]] || fail "$blocky screen pixels differ from their 2 x 2 square"
  differ=$(compare -metric AE "$work/halved.miff" "$work/expected.png" null: 2>&1 || true)
  [[ "$differ" == 0 ]] || fail "the halved screen differs from the headless game in $differ pixels"
}
same_as_headless

# Game pixel (256, 552) is a 3 of the bottom row: the click at twice it breaks both 3s.
xdotool mousemove $((224 + 2 * 256)) $((168 + 2 * 552)) click 1
sleep 0.8
same_as_headless 256,552

# The title strip drags in game pixels: 40 x 24 screen pixels move the window 20 x 12.
xdotool mousemove $((224 + 200)) $((168 + 24)) mousedown 1
sleep 0.1
for step in 1 2 3 4; do xdotool mousemove $((424 + 10 * step)) $((192 + 6 * step)); sleep 0.05; done
xdotool mouseup 1
# Under load the last moves may still be on their way: wait up to 5 s for the window to settle.
for _ in $(seq 50); do
  geometry=$(xdotool getwindowgeometry "$window")
  [[ "$geometry" == *"Position: 264,192 "* ]] && break
  sleep 0.1
done
[[ "$geometry" == *"Position: 264,192 "* ]] || fail "window not dragged to 264,192: $geometry"

stop_game

# The question of the records screen is a window of the game like the others: twice as large,
# each of its pixels a 2 x 2 square, centred on the records window, with the keyboard. Escape
# answers No; Return answers Yes, which resets level 1's clear count and saves it at once; the
# keyboard then goes back to the records window, whose Escape closes it.
sat=$'(\x93\x79)'
printf '%s\r\n' "1,3,2,2,57,2026/03/14$sat 06:09:26,2026/03/14$sat 06:09:26" >"$work/run/Brindlemoss.ini"
level1() { grep -a "^1," "$work/run/Brindlemoss.ini" || true; }
start_game
xdotool mousemove $((224 + 2 * 549)) $((168 + 2 * 12)) click 1
score=""
for _ in $(seq 200); do
  score=$(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) || true
  score=${score%%$'\n'*}
  [[ -n "$score" ]] && break
  sleep 0.05
done
[[ -n "$score" ]] || fail "no records window"
sleep 0.3
xdotool key Down
shown_box() {  # the id of the question box on the screen, or nothing (a closed one stays hidden)
  local id
  for id in $(xwininfo -root -tree | awk '/"クリアデータの削除"/ {print $1}'); do
    [[ $(xwininfo -id "$id") == *IsViewable* ]] && echo $((id)) && return
  done
  return 0
}
ask_delete() {  # waits for the box to have the keyboard; sets X, Y, WIDTH and HEIGHT
  local box=""
  xdotool key Delete
  for _ in $(seq 200); do
    box=$(shown_box)
    [[ -n "$box" && $(xdotool getwindowfocus) == "$box" ]] && break
    sleep 0.05
  done
  [[ -n "$box" ]] || fail "no question box"
  [[ $(xdotool getwindowfocus) == "$box" ]] || fail "the question box has not the keyboard"
  eval "$(xdotool getwindowgeometry --shell "$box")"
}
ask_delete
((WIDTH % 2 == 0 && HEIGHT % 2 == 0 && WIDTH >= 400)) || fail "the box is ${WIDTH}x$HEIGHT"
# A window manager would keep it in front of the records window.
owner=$(xprop -id "$WINDOW" WM_TRANSIENT_FOR)
[[ "$owner" == *"window id # $(printf '0x%x' "$score")" ]] || fail "the box's owner: $owner"
centre_x=$((X + WIDTH / 2)) centre_y=$((Y + HEIGHT / 2))
((centre_x >= 622 && centre_x <= 626 && centre_y >= 766 && centre_y <= 770)) ||
  fail "the box at $X,$Y (${WIDTH}x$HEIGHT) is not centred on the records window's 624,768"
sleep 0.3
import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/box.miff"
convert "$work/box.miff" -sample 50% -sample 200% "$work/box_doubled.miff"
blocky=$(compare -metric AE "$work/box.miff" "$work/box_doubled.miff" null: 2>&1 || true)
[[ "$blocky" == 0 ]] || fail "$blocky of the box's screen pixels differ from their 2 x 2 square"
xdotool key Escape
for _ in $(seq 100); do
  [[ -z $(shown_box) ]] && break
  sleep 0.05
done
[[ -z $(shown_box) ]] || fail "Escape left the box open"
[[ -n $(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) ]] ||
  fail "the Escape meant for the box closed the records window"
[[ $(level1) == 1,3,2,* ]] || fail "No changed level 1: $(level1)"
ask_delete
xdotool key Return
for _ in $(seq 100); do
  [[ $(level1) == 1,3,0,* ]] && break
  sleep 0.05
done
[[ $(level1) == 1,3,0,* ]] || fail "Yes did not reset level 1's clear count: $(level1)"
sleep 0.3
xdotool key Escape
for _ in $(seq 100); do
  [[ -z $(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) ]] && break
  sleep 0.05
done
[[ -z $(xdotool search --onlyvisible --name '^Brindlemoss - スコア$' 2>/dev/null) ]] ||
  fail "the keyboard did not go back to the records window"
stop_game

# Without GDK_SCALE, an Xft.dpi of 192 among the X resources asks for the same.
unset GDK_SCALE
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.antialias:\t1\nXft.dpi:\t192\n'
start_game
geometry=$(xdotool getwindowgeometry "$window")
[[ "$geometry" == *"Geometry: 1600x1200"* ]] || fail "Xft.dpi 192: the window is not 1600x1200"
stop_game

# An Xft.dpi of 144 asks for 150 %, read through the resource manager: a loose "*dpi" too. The
# window is 1200 x 900, and a click lands on the cell drawn under it, at a cell's edge too: the
# bottom row's column 1 starts at game pixel 256, screen pixel 384, so screen pixel 383 still
# presses column 0 (the play state names the pressed cell).
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.antialias:\t1\n*dpi:\t144\n'
for edge in 383:0 384:1; do
  start_game
  geometry=$(xdotool getwindowgeometry "$window")
  [[ "$geometry" == *"Geometry: 1200x900"* ]] || fail "*dpi 144: the window is not 1200x900: $geometry"
  [[ "$geometry" =~ Position:\ ([0-9]+),([0-9]+) ]] || fail "no position: $geometry"
  xdotool mousemove $((BASH_REMATCH[1] + ${edge%:*})) $((BASH_REMATCH[2] + 828)) click 1
  sleep 0.8
  stop_game
  grep -qx "presses=${edge#*:},10" "$work/run/resume.ini" ||
    fail "screen x ${edge%:*} at 150 % pressed $(grep presses "$work/run/resume.ini")"
done

# The player's size overrides the desktop's, and a change of size in the settings window
# resizes the real window at once: Ctrl+, then the size row (the second) to 200 %.
printf 'size=100\n' >"$work/run/settings.ini"
start_game
geometry=$(xdotool getwindowgeometry "$window")
[[ "$geometry" == *"Geometry: 800x600"* ]] || fail "size=100: the window is not 800x600: $geometry"
xdotool key ctrl+comma
settings=$(visible_window 'Settings$|設定$')
[[ -n "$settings" ]] || fail "Ctrl+, opened no settings window"
xdotool key Down Right Right
for _ in $(seq 100); do
  [[ $(xdotool getwindowgeometry "$window") == *"Geometry: 1600x1200"* ]] && break
  sleep 0.05
done
geometry=$(xdotool getwindowgeometry "$window")
[[ "$geometry" == *"Geometry: 1600x1200"* ]] || fail "200 % did not resize the window: $geometry"
grep -qx 'size=200' "$work/run/settings.ini" || fail "the size was not saved: $(cat "$work/run/settings.ini")"
xdotool key Escape
sleep 0.3
stop_game
rm "$work/run/settings.ini"
xprop -root -remove RESOURCE_MANAGER

# A desktop whose panels leave a work area too low for 1200 rows gets the largest size that
# fits, and hears why.
export GDK_SCALE=2
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '0, 0, 2048, 1100'
start_game
geometry=$(xdotool getwindowgeometry "$window")
[[ "$geometry" == *"Geometry: 1200x900"* ]] || fail "work area 2048 x 1100: not 1200x900: $geometry"
grep -q "size of 200 %.*2048 x 1100 work area; drawing at 150 %" "$work/game.log" ||
  fail "the lowered size was not reported"
stop_game
xprop -root -remove _NET_WORKAREA
echo "scaling e2e: all steps passed"
