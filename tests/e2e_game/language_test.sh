#!/usr/bin/env bash
# The real game in English under the X server in $DISPLAY (or one of our own): LANGUAGE=en on a
# Japanese LANG starts it with the English menu, drawn exactly as the headless game draws it; F1
# opens the help window in English over it, Escape closes the help and leaves the game running,
# and a second Escape quits.
#   language_test.sh GAME TOOL WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4
unset LC_ALL LC_MESSAGES
source "$repo/tests/e2e_game/game_harness.sh"

# The screen's w x h area at (x, y) against the one at (px, py) of a picture: the count of
# differing pixels.
differing() {  # x y w h picture px py
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage "$work/area.png"
  convert "$5" -crop "$3x$4+$6+$7" +repage "$work/reference.png"
  compare -metric AE "$work/area.png" "$work/reference.png" null: 2>&1 || true
}

# The pointer stays away from the windows: a button under it would show its hover look.
xdotool mousemove 0 0
# LANGUAGE comes before LANG, as gettext reads them (given to the game alone: this shell need
# not have the Japanese locale).
LANGUAGE=en LANG=ja_JP.UTF-8 "$work/run/brindlemoss" >"$work/game.log" 2>&1 &
pid=$!
main=$(visible_window '^Brindlemoss$')
[[ -n "$main" ]] || fail "no game window"
sleep 0.5
geometry=$(xdotool getwindowgeometry "$main")
[[ "$geometry" =~ Position:\ ([0-9]+),([0-9]+) ]] || fail "no position: $geometry"
left=${BASH_REMATCH[1]} top=${BASH_REMATCH[2]}

# The five menu captions are the English pictures (the buttons' top row of the sheet, at the
# strip's right end), and the whole window is what the headless game shows in English.
menu=$((left + 800 - 3 - 275))
[[ $(differing "$menu" $((top + 3)) 275 18 "$repo/assets/menu_buttons_en.png" 0 0) == 0 ]] ||
  fail "the menu is not the English one"
[[ $(differing "$menu" $((top + 3)) 275 18 "$repo/assets/menu_buttons.png" 0 0) != 0 ]] ||
  fail "the menu reads as the Japanese one"
"$tool" play "$work/expected.png" --lang en
[[ $(differing "$left" "$top" 800 600 "$work/expected.png" 0 0) == 0 ]] ||
  fail "the window differs from the headless English game"

# F1: the help window, centred over the main window, exactly as its English golden picture.
xdotool key F1
help=$(visible_window '^Brindlemoss - Help$')
[[ -n "$help" ]] || fail "F1 opened no help window"
sleep 0.5
# The help is as tall as the main window's keys need: its golden picture's height.
help_height=$(identify -format %h "$repo/tests/screens/golden/help_en.png")
help_left=$((left + (800 - 560) / 2)) help_top=$((top + (600 - help_height) / 2))
[[ $(xdotool getwindowgeometry "$help") == *"Position: $help_left,$help_top "* ]] ||
  fail "the help is not centred over the game: $(xdotool getwindowgeometry "$help")"
[[ $(differing "$help_left" "$help_top" 560 "$help_height" "$repo/tests/screens/golden/help_en.png" 0 0) == 0 ]] ||
  fail "the help window differs from tests/screens/golden/help_en.png"

escape_closes_then_quits '^Brindlemoss - Help$' 'the help'
echo "language e2e: all steps passed"
