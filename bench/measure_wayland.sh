#!/usr/bin/env bash
# Run by hand: the game's start under a Wayland compositor, side by side with a bare SDL window
# (bench/bare_sdl_window) on the same compositor. weston runs nested in an Xvfb of our own, as in
# tests/e2e_game/wayland_test.sh; the two programs start in turns, each from a fresh home, with
# SDL_VIDEODRIVER=wayland and no DISPLAY, and each is timed from its start until its first picture
# stands whole in weston's output, read back from the X server (find_picture --wait, about 10 ms
# a reading). Medians over the runs, and their ratio.
#   bench/measure_wayland.sh [--runs N] [BUILD_FOLDER]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
runs=8
if [[ ${1:-} == --runs ]]; then
  runs=$2
  shift 2
fi
build=$(realpath "${1:-$repo/build}")
find_picture=$build/tests/e2e_game/find_picture
for program in "$build/src/app/brindlemoss" "$build/bench/bare_sdl_window" "$find_picture"; do
  [[ -x $program ]] || { echo "measure_wayland: no $program (build the tests and benches)" >&2; exit 1; }
done
work=$(mktemp -d /tmp/bm-wayland-XXXXXX)
source "$repo/scripts/xvfb"
start_xvfb 1280x1024
source "$repo/scripts/weston"
pid=""
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  stop_weston
  kill "$XVFB_PID" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
start_weston "$work/runtime" brindlemoss-bench
# Weston's pointer rests on its panel, where no window goes.
xdotool mousemove 1270 1010 mousemove 600 12

"$build/tools/brindlemoss-tool/brindlemoss-tool" play "$work/game.png"
convert "$work/game.png" "$work/game.ppm"
"$build/bench/bare_sdl_window" --picture "$work/bare.ppm"

# Milliseconds from the start of PROGRAM until PICTURE shows.
time_start() {  # picture program...
  local picture=$1 started shown
  shift
  rm -rf "$work/home"
  mkdir -p "$work/home"
  cp "$1" "$work/home/program"
  started=$(date +%s%N)
  env -u DISPLAY WAYLAND_DISPLAY=brindlemoss-bench SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy \
    HOME="$work/home" "$work/home/program" "${@:2}" >/dev/null 2>&1 &
  pid=$!
  "$find_picture" --wait 20000 "$picture" >/dev/null ||
    { echo "measure_wayland: $1 never showed its picture" >&2; exit 1; }
  shown=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  echo $(( (shown - started) / 1000000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
: >"$work/game.ms"
: >"$work/bare.ms"
for _ in $(seq "$runs"); do
  time_start "$work/game.ppm" "$build/src/app/brindlemoss" >>"$work/game.ms"
  time_start "$work/bare.ppm" "$build/bench/bare_sdl_window" >>"$work/bare.ms"
done
game=$(median <"$work/game.ms")
bare=$(median <"$work/bare.ms")
echo "start to the first picture under nested weston, medians of $runs runs:"
echo "  game         $game ms   ($(tr '\n' ' ' <"$work/game.ms"))"
echo "  bare window  $bare ms   ($(tr '\n' ' ' <"$work/bare.ms"))"
awk -v g="$game" -v b="$bare" 'BEGIN { printf "  ratio        %.2f\n", g / b }'
