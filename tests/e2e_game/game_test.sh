#!/usr/bin/env bash
# Plays the real game under the X server in $DISPLAY (or one of our own): it starts centred with
# level 1 drawn exactly, breaks the two 3s, drags by its title strip, refuses a second instance,
# and saves its records on Escape and on a close request.
#   game_test.sh GAME TOOL WORKDIR REPO
set -euo pipefail
game=$1 tool=$2 work=$3 repo=$4
rm -rf "$work"
mkdir -p "$work/home" "$work/cache" "$work/run"
export HOME=$work/home XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/home SDL_AUDIODRIVER=dummy
# SDL's X extension libraries keep memory until exit; our own leaks are the unit tests' concern.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
if [[ -z "${DISPLAY:-}" ]]; then
  source "$repo/scripts/xvfb"
  start_xvfb
fi
# The game runs from a folder of its own, with nothing beside it.
cp "$game" "$work/run/brindlemoss"
records=$work/run/Brindlemoss.ini
shot=$work/screen.png
pid=""

fail() {
  echo "FAIL: $*" >&2
  echo "--- the game said:" >&2
  cat "$work/game.log" >&2
  exit 1
}
cleanup() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT

start_game() {
  "$work/run/brindlemoss" >"$work/game.log" 2>&1 &
  pid=$!
  window=""
  # Generous: the suite's other tests may load the machine meanwhile.
  for _ in $(seq 400); do
    window=$(xdotool search --onlyvisible --name '^Brindlemoss$' 2>/dev/null) || true
    window=${window%%$'\n'*}
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.05
  done
  [[ -n "$window" ]] || fail "no game window"
  sleep 0.3
}

stop_game() {  # how: key or signal
  if [[ $1 == key ]]; then xdotool key Escape; else kill -TERM "$pid"; fi
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "the game exited with status $status: $(cat "$work/game.log")"
}

window_at() {  # x y
  local geometry
  geometry=$(xdotool getwindowgeometry "$window")
  [[ "$geometry" == *"Position: $1,$2 "* ]] || fail "window not at $1,$2: $geometry"
}

# The window's pixels must equal what the headless game shows after the same steps.
same_as_headless() {  # left top steps...
  local left=$1 top=$2
  shift 2
  "$tool" play "$work/expected.png" "$@"
  import -window root "$shot"
  convert "$shot" -crop "800x600+$left+$top" +repage "$work/window.png"
  local differ
  differ=$(compare -metric AE "$work/window.png" "$work/expected.png" null: 2>&1 || true)
  [[ "$differ" == 0 ]] || fail "the screen differs from the headless game in $differ pixels"
}

level1_line() { iconv -f CP932 -t UTF-8 "$records" | sed -n 1p | tr -d '\r'; }

stamp='[0-9]{4}/[0-9]{2}/[0-9]{2}\((日|月|火|水|木|金|土)\) [0-9]{2}:[0-9]{2}:[0-9]{2}'

xdotool mousemove 0 0
start_game
window_at 112 84
same_as_headless 112 84

# A second start while the game runs ends at once, without a window.
timeout 5 "$work/run/brindlemoss" || fail "the second instance did not end quietly"
[[ $(xdotool search --name '^Brindlemoss$' | wc -l) -eq 1 ]] || fail "a second window opened"

# The two 3s of the bottom row break and the columns fall.
xdotool mousemove $((112 + 256)) $((84 + 552)) click 1
sleep 0.8
same_as_headless 112 84 256,552

# Escape saves the records: 500 lines, level 1 played once with best score 3.
stop_game key
[[ $(wc -l <"$records") -eq 500 ]] || fail "the records file has $(wc -l <"$records") lines"
[[ $(head -c 2000 "$records" | grep -c $'\r$') -gt 0 ]] || fail "the lines do not end in CR LF"
level1_line | grep -Eq "^1,1,0,0,3,$stamp,$stamp\$" || fail "level 1 line: $(level1_line)"

# The next start reads them back; the title strip drags the window; a close request saves.
start_game
xdotool mousemove $((112 + 100)) $((84 + 12)) mousedown 1
sleep 0.1
for step in 1 2 3 4 5; do xdotool mousemove $((212 + 10 * step)) $((96 + 6 * step)); sleep 0.05; done
xdotool mouseup 1
sleep 0.3
window_at 162 114
xdotool mousemove $((162 + 256)) $((114 + 552)) click 1
sleep 0.8
stop_game signal
level1_line | grep -Eq "^1,2,0,0,3,$stamp,$stamp\$" || fail "after the close request: $(level1_line)"
echo "game e2e: all steps passed"
