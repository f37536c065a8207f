# What the game's end-to-end tests share; sourced after `set -euo pipefail`, with `game`, `work`
# and `repo` set. It gives a fresh $work with a home of its own, the sound driver `sound_driver`
# (dummy unless set), an X server of our own when $DISPLAY names none (always, with
# `own_display_args` set: "2048x1536 -noreset"), the game copied into a folder of its own with
# nothing beside it, its log, `fail`, and one trap that stops what the test started: the game in
# $pid (with `stop_signal`, TERM unless set) and our X server.
rm -rf "$work"
mkdir -p "$work/home" "$work/cache" "$work/run"
export HOME=$work/home XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/home
export SDL_AUDIODRIVER=${sound_driver:-dummy}
# SDL's X extension libraries keep memory until exit; our own leaks are the unit tests' concern.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
own_xvfb=""
if [[ -n "${own_display_args:-}" || -z "${DISPLAY:-}" ]]; then
  source "$repo/scripts/xvfb"
  start_xvfb ${own_display_args:-}  # the size and the options, word by word
  own_xvfb=$XVFB_PID
fi
cp "$game" "$work/run/brindlemoss"
records=$work/run/Brindlemoss.ini
log=$work/game.log
pid=""

fail() {
  echo "FAIL: $*" >&2
  echo "--- the game said:" >&2
  cat "$log" >&2
  exit 1
}
# It replaces the trap scripts/xvfb set.
cleanup() {
  [[ -n "$pid" ]] && kill -"${stop_signal:-TERM}" "$pid" 2>/dev/null
  [[ -n "$own_xvfb" ]] && kill "$own_xvfb" 2>/dev/null && wait "$own_xvfb" 2>/dev/null
  return 0
}
trap cleanup EXIT

# The id of the first shown window whose name matches, waited for generously (the suite's other
# tests may load the machine meanwhile); fails when the game ends first or it never shows.
visible_window() {  # name-pattern
  local id=""
  for _ in $(seq 400); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || true
    id=${id%%$'\n'*}
    [[ -n "$id" ]] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before $1 showed"
    sleep 0.05
  done
  [[ -n "$id" ]] || fail "no window $1"
  echo "$id"
}

# Starts the game with a fresh log and waits for its main window ($window). It starts as a first
# start does, on level 1: the play state the last run kept beside the records is removed first.
start_game() {
  rm -f "$work/run/resume.ini"
  resume_game
}
# The same, coming back to the play state of the last run.
resume_game() {
  : >"$log"
  "$work/run/brindlemoss" >"$log" 2>&1 &
  pid=$!
  window=$(visible_window '^Brindlemoss$')
  sleep 0.3
}

# Escape closes the window of this name only; the next Escape leaves the game, which must end
# well.
escape_closes_then_quits() {  # name-pattern what
  xdotool key Escape
  for _ in $(seq 100); do
    [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]] && break
    sleep 0.05
  done
  [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]] || fail "Escape left $2 open"
  kill -0 "$pid" 2>/dev/null || fail "Escape in $2 ended the game"
  sleep 0.3
  xdotool key Escape
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "the game exited with status $status"
}
