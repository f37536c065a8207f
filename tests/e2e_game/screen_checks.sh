# The game's window against the headless game, and its stop; sourced after game_harness.sh, with
# `tool` set. The screen is read from the X server in $DISPLAY.
shot=$work/screen.png

stop_game() {  # how: key, or a signal name
  if [[ $1 == key ]]; then xdotool key Escape; else kill -"$1" "$pid"; fi
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "the game exited with status $status: $(cat "$work/game.log")"
}

# How many pixels of the window at (left, top) differ from $work/expected.png.
pixels_differing() {  # left top
  import -window root "$shot"
  convert "$shot" -crop "800x600+$1+$2" +repage "$work/window.png"
  compare -metric AE "$work/window.png" "$work/expected.png" null: 2>&1 || true
}

# The window's pixels must equal what the headless game shows after the same steps.
same_as_headless() {  # left top steps...
  local left=$1 top=$2
  shift 2
  "$tool" play "$work/expected.png" "$@"
  local differ
  differ=$(pixels_differing "$left" "$top")
  [[ "$differ" == 0 ]] || fail "the screen differs from the headless game in $differ pixels"
}

# The same once the game has caught up: keys queued behind a move wait for its animation, which
# takes longer on a loaded machine.
becomes_as_headless() {  # left top steps...
  local left=$1 top=$2 differ
  shift 2
  "$tool" play "$work/expected.png" "$@"
  for _ in $(seq 100); do
    differ=$(pixels_differing "$left" "$top")
    [[ "$differ" == 0 ]] && return 0
    sleep 0.1
  done
  fail "after 10 s the screen still differs from the headless game in $differ pixels"
}
