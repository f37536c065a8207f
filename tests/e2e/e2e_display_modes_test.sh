#!/usr/bin/env bash
# The display modes through the real backend. On the X server in $DISPLAY (or one of our own):
# the panel lists the screen's mode with the screen's size, and a change to the mode in force
# succeeds and leaves the running game exactly as it was. On a server without RandR: an empty
# list, labels with the screen's mode, a refused change, and the game starts and ends cleanly.
#   e2e_display_modes_test.sh PANEL GAME WORKDIR REPO
set -euo pipefail
panel=$1 game=$2 work=$3 repo=$4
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
pid=""

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $log:" >&2; cat "$log" >&2; done
  exit 1
}
cleanup() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT

# The screen's mode as the labels spell it: size from the server, and the memory size of a pixel
# of the root window's depth.
screen_label() {
  xdpyinfo | awk '
    /dimensions:/ { split($2, size, "x") }
    /depth of root window:/ { depth = $5 }
    /depth [0-9]+, bits_per_pixel/ { gsub(",", ""); bits[$2] = $4 }
    END { printf "%s×%s %sビット\n", size[1], size[2], bits[depth] }'
}

start_game() {
  "$work/run/brindlemoss" >"$work/game.log" 2>&1 &
  pid=$!
  window=""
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

stop_game() {
  xdotool key Escape
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "the game exited with status $status"
}

# --- With RandR, beside the running game.
label=$(screen_label)
start_game
geometry=$(xdotool getwindowgeometry "$window")
import -window "$window" "$work/before.png"
"$panel" change >"$work/panel.log" 2>&1 || fail "the panel program failed"
grep -qx "current $label" "$work/panel.log" || fail "current mode is not '$label'"
grep -q "^stored " "$work/panel.log" || fail "no stored mode"
grep -qx "entry ${label%% *}ピクセル ${label#* }" "$work/panel.log" ||
  fail "the screen's mode is not listed"
grep -qx "changed" "$work/panel.log" || fail "the change to the mode in force was refused"
grep -qx "after dispset $label" "$work/panel.log" || fail "DispSet left another mode"
sleep 0.3
[[ $(xdotool getwindowgeometry "$window") == "$geometry" ]] || fail "the window moved"
import -window "$window" "$work/after.png"
differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1) || true
[[ "$differing" == 0 ]] || fail "$differing pixels of the game changed"
stop_game

# --- Without RandR, on an X server of our own.
(
  source "$repo/scripts/xvfb"
  start_xvfb 1024x768 -extension RANDR
  trap 'cleanup; kill "$XVFB_PID" 2>/dev/null' EXIT
  label=$(screen_label)
  "$panel" change >"$work/panel_no_randr.log" 2>&1 || fail "the panel program failed without RandR"
  ! grep -q "^entry " "$work/panel_no_randr.log" || fail "modes listed without RandR"
  grep -qx "stored $label" "$work/panel_no_randr.log" || fail "stored mode without RandR"
  grep -qx "current $label" "$work/panel_no_randr.log" || fail "current mode without RandR"
  grep -qx "refused" "$work/panel_no_randr.log" || fail "a change without RandR was not refused"
  start_game
  stop_game
)
echo "e2e display modes: all steps passed"
