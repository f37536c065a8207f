#!/usr/bin/env bash
# The real game against a hostile desktop and a hostile records folder: a records file that is a
# FIFO or a link to an endless device stops the start within a second (exit 1, untouched), and
# the start-up error box goes with the game when the game is killed.
#   reliability_test.sh GAME WORKDIR REPO
set -euo pipefail
game=$1 work=$2 repo=$3
rm -rf "$work"
mkdir -p "$work/home" "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/home SDL_AUDIODRIVER=no-such-sound-server
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
own_xvfb=""
if [[ -z "${DISPLAY:-}" ]]; then
  source "$repo/scripts/xvfb"
  start_xvfb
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
cleanup() {
  [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null
  [[ -n "$own_xvfb" ]] && kill "$own_xvfb" 2>/dev/null && wait "$own_xvfb" 2>/dev/null
  return 0
}
trap cleanup EXIT

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# The id of the top-level window named "Brindlemoss" (the game's or its error box), or nothing.
named_window() {
  xwininfo -root -tree | awk '/"Brindlemoss":/ {print $1; exit}'
}

# Starts the game and waits, at most `limit` ms, for `text` on its stderr.
start_until_said() {  # text limit
  local started
  started=$(date +%s%N)
  : >"$log"
  "$work/run/brindlemoss" >"$log" 2>&1 &
  pid=$!
  until grep -q "$1" "$log"; do
    (( $(ms_since "$started") < $2 )) || fail "not said within $2 ms: $1"
    sleep 0.02
  done
  echo "said after $(ms_since "$started") ms: $(cat "$log")"
}

wait_for_box() {
  box=""
  for _ in $(seq 200); do
    box=$(named_window)
    [[ -n "$box" ]] && return 0
    sleep 0.05
  done
  fail "no error box"
}

# The player closes the box; the game then ends with status 1.
close_box_expect_failure() {
  xdotool windowfocus --sync "$box" key Return
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 1 ]] || fail "the refused start ended with status $status"
}

# Records that are no regular file: the start stops at once, the file stays what it was.
refused_records() {  # name make-it check-it
  rm -rf "$records" "$records.lock"
  eval "$2"
  start_until_said "cannot read the records file $records: not a regular file" 1000
  wait_for_box
  close_box_expect_failure
  eval "$3" || fail "$1: the records file was changed"
}
refused_records Fifo 'mkfifo "$records"' '[[ -p "$records" ]]'
refused_records LinkToDevZero 'ln -s /dev/zero "$records"' \
  '[[ -L "$records" && $(readlink "$records") == /dev/zero && ! -e /dev/zero.lock ]]'

# A lock file that cannot be taken stops the start too, naming the file.
rm -f "$records" "$records.lock"
mkdir "$records.lock"
start_until_said "cannot take the lock file $records.lock" 5000
wait_for_box
close_box_expect_failure
[[ ! -e "$records" ]] || fail "the refused start wrote records"
rmdir "$records.lock"

# The box ends with the game: killing the game leaves no box and no process of it behind.
mkfifo "$records"
start_until_said "not a regular file" 1000
wait_for_box
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
for _ in $(seq 100); do
  [[ -z $(named_window) ]] && break
  sleep 0.05
done
[[ -z $(named_window) ]] || fail "the error box outlived the game"
rm -f "$records"
echo "reliability e2e: all steps passed"
