#!/usr/bin/env bash
# Run by hand: the memory the map of progress adds, under an Xvfb of our own. The game starts with
# every level cleared (the map shows 999 levels) and opens and closes the records screen first,
# so that the text faces the screens share (about 3.5 MB, started by whichever screen opens
# first) are not counted as the map's. The resident memory is read then, after L has opened the
# map and the solver has been through every level's first position, and after Escape and L
# again. Goal: the map adds at most 2 MB.
#   bench/measure_map_memory.sh [--runs N] [BUILD_FOLDER]
set -euo pipefail
runs=3
source "$(dirname "$0")/game_session.sh"

for level in $(seq 999); do
  printf '%d,1,1,1,100,2026/03/14(土) 10:00:00,2026/03/14(土) 10:00:00\r\n' "$level"
done | iconv -f UTF-8 -t CP932 >"$work/all_cleared.ini"
resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
wait_for() {  # name-pattern
  until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended: $(cat "$work/log")" >&2; exit 1; }
    sleep 0.02
  done
}

echo "resident memory in kB: after the records screen, with the map open, after it opened again"
for run in $(seq "$runs"); do
  dir=$work/run$run
  mkdir -p "$dir/home"
  cp "$game" "$dir/"
  cp "$work/all_cleared.ini" "$dir/Brindlemoss.ini"
  HOME=$dir/home XDG_RUNTIME_DIR=$dir/home LANGUAGE=en "$dir/brindlemoss" >"$work/log" 2>&1 &
  pid=$!
  wait_for '^Brindlemoss$'
  sleep 0.5
  xdotool key s
  wait_for '^Brindlemoss - Scores$'
  sleep 0.5
  xdotool key Escape
  sleep 0.5
  before=$(resident_kb)
  xdotool key l
  wait_for '^Brindlemoss - Progress$'
  sleep 1
  open=$(resident_kb)
  xdotool key Escape
  sleep 0.3
  xdotool key l
  wait_for '^Brindlemoss - Progress$'
  sleep 0.5
  again=$(resident_kb)
  printf '  run %d: %7d %7d %7d   the map adds %d kB\n' "$run" "$before" "$open" "$again" \
    $((again - before))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
done
echo "goal: the map adds at most 2048 kB"
