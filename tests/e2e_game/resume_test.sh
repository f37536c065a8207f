#!/usr/bin/env bash
# A new start comes back to where the last one left off: three presses on level 7, Escape, and
# the next start shows what the headless game shows after the same steps; three Ctrl+Z then give
# level 7 as built. A kill -9 right after a press loses nothing: the next start shows the position
# after it (the records keep what they kept). The records are the same bytes through a start, a
# resume and a quit.
#   resume_test.sh GAME TOOL WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4
sound_driver=no-such-sound-server
source "$repo/tests/e2e_game/game_harness.sh"
source "$repo/tests/e2e_game/screen_checks.sh"
left=112 top=84

# The first presses of the solver's win of level 7, as main-window pixels (the board surface
# starts at 16, 48).
read -r -a win < <("$tool" solve 7 | sed -n 's/^win //p')
(( ${#win[@]} >= 4 )) || fail "no win of level 7 to play: ${win[*]}"
presses=()
for press in "${win[@]:0:4}"; do
  presses+=("$((${press%,*} + 16)),$((${press#*,} + 48))")
done
click() {  # x,y
  xdotool mousemove $((left + ${1%,*})) $((top + ${1#*,})) click 1
}

# Level 7 by six Page Downs, then three presses; the pointer leaves the window before the quit,
# so that the next start finds no cell under it.
xdotool mousemove 0 0
start_game
xdotool key Next Next Next Next Next Next
steps=(key:PageDown key:PageDown key:PageDown key:PageDown key:PageDown key:PageDown)
becomes_as_headless $left $top "${steps[@]}"
for press in "${presses[@]:0:3}"; do
  click "$press"
  steps+=("$press")
  becomes_as_headless $left $top "${steps[@]}"
done
xdotool mousemove 0 0
stop_game key
[[ -f "$work/run/resume.ini" ]] || fail "no play state beside the records"
cp "$records" "$work/records_before.ini"

resume_game
becomes_as_headless $left $top "${steps[@]}"
stop_game key
cmp -s "$records" "$work/records_before.ini" || fail "a start, a resume and a quit changed the records"

resume_game
xdotool key ctrl+z ctrl+z ctrl+z
steps+=(key:Ctrl+Z key:Ctrl+Z key:Ctrl+Z)
becomes_as_headless $left $top "${steps[@]}"
# The headless game took the same three steps back from the same start; the play state says they
# reach the level as built.
for _ in $(seq 50); do
  grep -qx 'made=0' "$work/run/resume.ini" && break
  sleep 0.1
done
grep -qx 'made=0' "$work/run/resume.ini" || fail "three Ctrl+Z do not reach level 7 as built"
grep -qx 'level=7' "$work/run/resume.ini" || fail "the play state left level 7"

# Redo the three presses, then one more, and kill the game as soon as the screen shows it.
xdotool key ctrl+y ctrl+y ctrl+y
steps+=(key:Ctrl+Y key:Ctrl+Y key:Ctrl+Y)
becomes_as_headless $left $top "${steps[@]}"
click "${presses[3]}"
steps+=("${presses[3]}")
becomes_as_headless $left $top "${steps[@]}"
# The play state is written once the move is on the screen, a moment after it.
for _ in $(seq 50); do
  grep -qx 'made=4' "$work/run/resume.ini" && break
  sleep 0.1
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
xdotool mousemove 0 0
resume_game
# The board as the headless game shows it after the same steps; the score bar's best score may
# differ, since a kill loses what the records had not saved yet.
"$tool" play "$work/expected.png" "${steps[@]}"
import -window root "$shot"
convert "$shot" -crop "768x504+$((left + 16))+$((top + 72))" +repage "$work/board.png"
convert "$work/expected.png" -crop 768x504+16+72 +repage "$work/expected_board.png"
differ=$(compare -metric AE "$work/board.png" "$work/expected_board.png" null: 2>&1 || true)
[[ "$differ" == 0 ]] || fail "after kill -9 the board differs in $differ pixels"
stop_game key
