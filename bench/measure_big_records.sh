#!/usr/bin/env bash
# Run by hand: the cost of a damaged, huge records file (50 MB on one line) to the player, side by
# side with a start without records. Reports, for each, the time from process start until the
# window is on the screen and the peak memory. Goal: the huge file adds under 0.5 s and the peak
# stays under 60 MB.
#   bench/measure_big_records.sh [BUILD_FOLDER]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
game=$build/src/app/brindlemoss
[[ -x "$game" ]] || { echo "build $game first" >&2; exit 1; }
work=$(mktemp -d)
export HOME=$work XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
source "$repo/scripts/xvfb"
start_xvfb
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT

measure() {  # label
  local start shown peak
  start=$(date +%s%N)
  "$work/run/brindlemoss" &
  pid=$!
  until xdotool search --onlyvisible --name '^Brindlemoss$' >/dev/null 2>&1; do sleep 0.002; done
  shown=$(date +%s%N)
  peak=$(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")
  # Leaves without saving: the next start must find the same file.
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  printf '%-28s start-up to window %5d ms   peak memory %s\n' "$1" \
    $(((shown - start) / 1000000)) "$peak"
}

mkdir -p "$work/run"
cp "$game" "$work/run/brindlemoss"
for round in 1 2 3; do
  rm -f "$work/run/Brindlemoss.ini"
  measure "no records (round $round)"
  head -c 50000000 /dev/zero | tr '\0' '7' >"$work/run/Brindlemoss.ini"
  measure "50 MB on one line (round $round)"
done
