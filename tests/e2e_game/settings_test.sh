#!/usr/bin/env bash
# The player's settings in the real game: the menu button and its first entry open the settings
# window by the mouse; sound off there, or M, opens no sound device at all (the sound server that
# cannot be reached is never asked); the choice of level 1 starts on level 1 although a play
# state was saved; and the settings outlast a restart.
#   settings_test.sh GAME TOOL WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4
# A sound device that cannot be opened: the game says so once, when it first tries.
sound_driver=no-such-sound-server
source "$repo/tests/e2e_game/game_harness.sh"
source "$repo/tests/e2e_game/screen_checks.sh"
settings=$work/run/settings.ini

origin() {
  local geometry
  geometry=$(xdotool getwindowgeometry "$window")
  [[ "$geometry" =~ Position:\ ([0-9]+),([0-9]+) ]] || fail "no position: $geometry"
  left=${BASH_REMATCH[1]} top=${BASH_REMATCH[2]}
}
# Waits until the settings file holds the line.
saved() {  # line
  for _ in $(seq 100); do
    grep -qx "$1" "$settings" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "the settings file lacks $1: $(cat "$settings" 2>/dev/null)"
}

# The menu button, then its first entry, by the mouse: the settings window.
start_game
origin
xdotool mousemove $((left + 467 + 27)) $((top + 12)) click 1
sleep 0.3
xdotool mousemove $((left + 467 + 40)) $((top + 22 + 20)) sleep 0.1 \
  mousemove $((left + 467 + 40)) $((top + 22 + 13)) click 1
dialog=$(visible_window '設定$')
[[ -n "$dialog" ]] || fail "the menu opened no settings window"
# The first row is the sound: Right turns it off, saved at once; Escape closes the window only.
xdotool key Right
saved 'sound=off'
escape_once() {
  xdotool key Escape
  for _ in $(seq 100); do
    [[ -z $(xdotool search --onlyvisible --name '設定$' 2>/dev/null) ]] && return 0
    sleep 0.05
  done
  fail "Escape left the settings open"
}
escape_once
# A break in silence: no sound device is asked for.
xdotool mousemove $((left + 256)) $((top + 552)) click 1
sleep 0.8
grep -q "no sound" "$log" && fail "the sound off still opened a sound device"
# M turns it on (the next break asks for the device, which cannot be had) and off again.
xdotool key m
saved 'sound=on'
xdotool mousemove $((left + 166)) $((top + 548)) click 1
sleep 0.8
[[ $(grep -c "no sound" "$log") -eq 1 ]] || fail "the sound on did not ask for the device"
xdotool key m
saved 'sound=off'

# Level 1 at start: the settings window's last row, while a play state of level 2 is kept.
xdotool key ctrl+comma
visible_window '設定$' >/dev/null
xdotool key Up Right
saved 'start=level1'
escape_once
xdotool key Next
sleep 0.5
stop_game key
grep -qx 'level=2' "$work/run/resume.ini" || fail "no play state of level 2 was kept"

# A restart keeps every setting and starts on level 1, drawn as the headless game draws it
# with the same settings.
xdotool mousemove 0 0
resume_game
origin
cp "$settings" "$work/settings_in.ini"
cp "$records" "$work/records_in.ini"
same_as_headless "$left" "$top" --settings-in "$work/settings_in.ini" --records-in "$work/records_in.ini"
grep -qx 'sound=off' "$settings" || fail "the sound setting did not outlast the restart"
grep -qx 'start=level1' "$settings" || fail "the start setting did not outlast the restart"
stop_game key
grep -qx 'level=1' "$work/run/resume.ini" || fail "the restart did not play level 1"
echo "settings e2e: all steps passed"
