#!/usr/bin/env bash
# Run by hand: the time from a press on スコア to the records window on the screen, under an Xvfb
# of our own. The first opening of a run also starts the text faces (fontconfig and SDL_ttf
# start when text is first measured); later openings find them ready. The baseline is what the
# measurement itself costs: finding a window that is already shown.
#   bench/measure_records_screen.sh [--runs N] [BUILD_FOLDER]
set -euo pipefail
runs=6
source "$(dirname "$0")/game_session.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
alive() { kill -0 "$pid" 2>/dev/null || { echo "the game ended: $(cat "$work/log")" >&2; exit 1; }; }
# Waits until a shown window has this name; prints the ms since $1.
shown_after() {
  local since=$1 name=$2
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do alive; sleep 0.002; done
  echo $(($(now_ms) - since))
}

cp "$game" "$work/brindlemoss"
HOME=$work XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work "$work/brindlemoss" >"$work/log" 2>&1 &
pid=$!
shown_after "$(now_ms)" '^Brindlemoss$' >/dev/null
sleep 0.5
# The main window stands at (112, 84) on the 1024 x 768 screen; スコア at (549, 12) in it.
: >"$work/open"
: >"$work/baseline"
for run in $(seq "$runs"); do
  start=$(now_ms)
  xdotool mousemove 661 96 click 1
  shown_after "$start" '^Brindlemoss - スコア$' >>"$work/open"
  sleep 0.3
  shown_after "$(now_ms)" '^Brindlemoss - スコア$' >>"$work/baseline"
  xdotool key Escape
  while xdotool search --onlyvisible --name '^Brindlemoss - スコア$' >/dev/null 2>&1; do alive; sleep 0.01; done
  sleep 0.3
done
echo "スコア press to records window shown, ms (first opening starts the faces):"
echo "  first opening: $(head -n 1 "$work/open")"
echo "  later openings, median of $((runs - 1)): $(tail -n +2 "$work/open" | median)"
echo "  baseline (finding a shown window), median: $(median <"$work/baseline")"
