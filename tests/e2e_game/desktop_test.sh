#!/usr/bin/env bash
# What the game tells the desktop, in both languages: the main window is "Brindlemoss", a normal
# window; the help (F1) and the records screen (S) are dialogs transient for it, named
# "Brindlemoss – ..." in the player's language, and their WM_NAME, which a window manager without
# _NET_WM_NAME shows, reads the same once decoded (a hyphen for the dash). No window asks the
# compositor to be bypassed, and the screen saver still comes on while the game is open.
#   desktop_test.sh GAME X_WINDOW_TOOL WORKDIR REPO
set -euo pipefail
game=$1 xtool=$2 work=$3 repo=$4
# Its own X server: the screen saver's timeout is set for it.
own_display_args="1024x768"
source "$repo/tests/e2e_game/game_harness.sh"

property() {  # window name
  xprop -id "$1" "$2" 2>/dev/null || true
}
# A window of the game: its type, its owner, its names both ways, no compositor bypass.
check_window() {  # window name owner(or "") what
  local window=$1 name=$2 owner=$3 what=$4 wm_name
  [[ $(property "$window" _NET_WM_NAME) == "_NET_WM_NAME(UTF8_STRING) = \"$name\"" ]] ||
    fail "$what: $(property "$window" _NET_WM_NAME)"
  wm_name=$("$xtool" wm-name "$window") || fail "$what has no WM_NAME"
  [[ $wm_name == "${name//–/-}" ]] || fail "$what: WM_NAME reads '$wm_name'"
  [[ $(property "$window" _NET_WM_BYPASS_COMPOSITOR) != *"= 1"* ]] ||
    fail "$what asks to bypass the compositor"
  local type transient
  type=$(property "$window" _NET_WM_WINDOW_TYPE)
  transient=$(property "$window" WM_TRANSIENT_FOR)
  if [[ -z $owner ]]; then
    [[ $type == *"= _NET_WM_WINDOW_TYPE_NORMAL" ]] || fail "$what: $type"
    [[ $transient != *"window id"* ]] || fail "$what is transient: $transient"
  else
    [[ $type == *"= _NET_WM_WINDOW_TYPE_DIALOG" ]] || fail "$what: $type"
    [[ $(( ${transient##* } )) -eq $owner ]] || fail "$what is not transient for the main window: $transient"
  fi
}

# Each case: the language, then the help's and the records screen's names after "Brindlemoss – ".
while read -r lang help records; do
  export LANGUAGE=$lang
  start_game
  check_window "$window" Brindlemoss "" "the main window ($lang)"
  xdotool key F1
  # xdotool matches WM_NAME, where a hyphen stands for the dash.
  dialog=$(visible_window "^Brindlemoss - $help\$")
  check_window "$dialog" "Brindlemoss – $help" "$window" "the help ($lang)"
  xdotool key Escape
  xdotool key s
  dialog=$(visible_window "^Brindlemoss - $records\$")
  check_window "$dialog" "Brindlemoss – $records" "$window" "the records screen ($lang)"
  kill -TERM "$pid"
  wait "$pid" || fail "the game ended with $? on SIGTERM ($lang)"
  pid=""
done <<'CASES'
ja ヘルプ スコア
en Help Scores
CASES

# The screen saver of a second's timeout comes on while the game stands open and idle.
start_game
xset s 1 1
for _ in $(seq 100); do
  [[ $("$xtool" screensaver 0) == on ]] && break
  sleep 0.1
done
[[ $("$xtool" screensaver 0) == on ]] || fail "the screen saver stays $("$xtool" screensaver 0)"
echo "desktop: all checks passed"
