#!/usr/bin/env bash
# Run by hand: starts the e2e window program under an Xvfb of our own, reports the time from
# process start to the first presented frame, and the processor time it uses over 10 s idle
# (the goal is 0 ticks).
#   bench/measure_idle.sh [BUILD_FOLDER]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
program=$build/tests/e2e/e2e_window
[[ -x "$program" ]] || { echo "build $program first" >&2; exit 1; }
work=$(mktemp -d)
export HOME=$work XDG_CACHE_HOME=$work/cache SDL_AUDIODRIVER=dummy
source "$repo/scripts/xvfb"
start_xvfb
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, in clock ticks

start=$(date +%s%N)
"$program" >"$work/log" 2>&1 &
pid=$!
# "ready" is printed right after the first frame was presented.
until grep -qs '^ready' "$work/log"; do sleep 0.001; done
ready=$(date +%s%N)
echo "start-up to first frame: $(( (ready - start) / 1000000 )) ms"

idle() {
  local before after
  before=$(ticks $pid)
  sleep 10
  after=$(ticks $pid)
  echo "processor time over 10 s idle $1: $((after - before)) ticks ($(getconf CLK_TCK) per second)"
}
sleep 1  # let start-up work settle
idle "after start"
# The sound device must not keep the program busy once a sound has ended.
xdotool key s
sleep 1
grep -q '^sound' "$work/log" || echo "the program did not play its sound" >&2
idle "after a sound"
kill $pid
wait $pid 2>/dev/null || true
