#!/usr/bin/env bash
# Run by hand: starts the game under an Xvfb of our own and reports the time from process start
# until its window is on the screen (level 1 is drawn before the window is shown), the processor
# time it uses over 10 s idle (goal: 0 ticks) and its peak memory (goal: under 40 MB).
#   bench/measure_game.sh [BUILD_FOLDER]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
game=$build/src/app/brindlemoss
[[ -x "$game" ]] || { echo "build $game first" >&2; exit 1; }
work=$(mktemp -d)
export HOME=$work XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
source "$repo/scripts/xvfb"
start_xvfb
cp "$game" "$work/brindlemoss"
trap 'kill "$pid" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, in clock ticks

start=$(date +%s%N)
"$work/brindlemoss" &
pid=$!
until xdotool search --onlyvisible --name '^Brindlemoss$' >/dev/null 2>&1; do sleep 0.002; done
shown=$(date +%s%N)
echo "start-up to level 1 on the screen: $(( (shown - start) / 1000000 )) ms"

sleep 1
before=$(ticks $pid)
sleep 10
after=$(ticks $pid)
echo "processor time over 10 s idle: $((after - before)) ticks"
echo "peak memory: $(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")"
xdotool key Escape
wait "$pid" || true
