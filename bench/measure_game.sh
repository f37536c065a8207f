#!/usr/bin/env bash
# Run by hand: measures the game's start as the player sees it, side by side with a bare SDL window
# (bench/bare_sdl_window: borderless, software framebuffer, one drawn frame), under an Xvfb of our
# own. The two programs start in turns, each from a fresh folder and home; frame_watch reads the
# window's pixels back on every X damage and reports, from process start:
#   mapped    the window appears;
#   finished  the first frame on the screen whose board region (the whole window for the bare
#             one) is the finished picture;
#   other     how long the window showed anything else there after it appeared (a black flash).
# Medians over the runs, the ratio of the finished times, peak memory (VmHWM) after start and
# after one move, the processor time of that move, and the processor time the game uses over 10 s
# idle (goal: 0 ticks). A third
# start in each round resumes a long history: level 500 with every press of the solver's win but
# the last (a level's history is at most 44 presses, as every press breaks two of at most 88
# blocks), which it replays before the first frame.
#   bench/measure_game.sh [--runs N] [--smoke] [--settings FILE] [--baseline BUILD] [BUILD_FOLDER]
# --settings: the game starts with this settings file beside it (every setting on, say).
# --baseline: another build's game (an earlier commit's, say) starts in every round as well, so
# that a change is weighed against it under the same load.
# --smoke: two runs, no idle measurement, no goals checked (CI checks only that it works).
# The measurement runs at a raised priority when allowed (root), so that other work on the machine
# disturbs both programs less; both get the same.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
runs=8
smoke=0
settings=""
baseline=""
build=$repo/build
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --smoke) smoke=1; runs=2; shift ;;
    --settings) settings=$2; shift 2 ;;
    --baseline) baseline=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
game=$build/src/app/brindlemoss
watch=$build/bench/frame_watch
bare=$build/bench/bare_sdl_window
tool=$build/tools/brindlemoss-tool/brindlemoss-tool
baseline_game=$baseline/src/app/brindlemoss
for program in "$game" "$watch" "$bare" "$tool" ${baseline:+"$baseline_game"}; do
  [[ -x "$program" ]] || { echo "build $program first" >&2; exit 1; }
done

renice -n -10 $$ >/dev/null 2>&1 || true
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
source "$repo/scripts/xvfb"
start_xvfb
watcher=""
cleanup() {
  [[ -n "$watcher" ]] && kill "$watcher" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

board_region=16,48,768,528  # the board surface inside the main window
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, in clock ticks
hwm() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }  # kB
# Processor time of every thread of the process, in ns.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s}'; }
field() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" "$2"; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Starts PROGRAM under frame_watch in a fresh folder and home, with a play state beside it when
# one is given; leaves the watcher's report in $report and its process in $watcher.
start_watched() {
  local region=$1 program=$2 run=$3 play_state=${4:-}
  local dir=$work/$run
  mkdir -p "$dir/home"
  report=$dir/report
  cp "$program" "$dir/"
  [[ -n "$play_state" ]] && cp "$play_state" "$dir/resume.ini"
  [[ -n "$settings" && $program != "$bare" ]] && cp "$settings" "$dir/settings.ini"
  xdotool mousemove 0 0  # keep the pointer off the board: no hover frame
  HOME=$dir/home XDG_CACHE_HOME=$dir/home/cache XDG_RUNTIME_DIR=$dir/home \
    "$watch" --region "$region" -- "$dir/$(basename "$program")" >"$report" 2>"$dir/log" &
  watcher=$!
  until grep -qs '^pid=' "$report"; do
    kill -0 "$watcher" 2>/dev/null || { echo "the watched program ended early" >&2; cat "$dir/log" >&2; exit 1; }
    sleep 0.01
  done
  if ! grep -q finished= "$report"; then
    echo "no settled window: $(cat "$report")" >&2
    exit 1
  fi
}

# Both programs take SIGTERM as a close request.
stop_watched() {
  kill -TERM "$(field pid "$report")" 2>/dev/null || true
  wait "$watcher" || true
  watcher=""
}

# Level 500 (Page Up from level 1) and the presses of its win but the last, as main-window pixels.
read -r -a win < <("$tool" solve 500 | sed -n 's/^win //p')
steps=(key:PageUp)
for press in "${win[@]:0:${#win[@]}-1}"; do steps+=("$((${press%,*} + 16)),$((${press#*,} + 48))"); done
"$tool" play "$work/long.png" --play-out "$work/long.ini" "${steps[@]}"
long_presses=$(sed -n 's/^made=//p' "$work/long.ini")

: >"$work/bare"
# One round of a game build: a first start with one move, then a start resuming the long history.
measure_build() {
  local program=$1 tag=$2 run=$3
  start_watched "$board_region" "$program" "$tag$run"
  pid=$(field pid "$report")
  start_hwm=$(hwm "$pid")
  # One move: the two 3s of level 1's bottom row break, the blocks above fall.
  sleep 0.2  # past the work that follows the first frame
  local cpu_before ticks_before
  cpu_before=$(cpu_ns "$pid") ticks_before=$(ticks "$pid")
  xdotool mousemove --window "$(field window "$report")" 256 552 click 1
  sleep 1.5
  local move_ms move_ticks
  move_ms=$(awk -v a="$cpu_before" -v b="$(cpu_ns "$pid")" 'BEGIN {printf "%.2f", (b - a) / 1e6}')
  move_ticks=$(($(ticks "$pid") - ticks_before))
  echo "$(field mapped "$report") $(field finished "$report") $(field other "$report") $start_hwm $(hwm "$pid") $move_ms $move_ticks" >>"$work/$tag"
  if [[ $smoke -eq 0 && $run -eq $runs && $tag == game ]]; then
    sleep 3  # the sound device closes after three quiet seconds
    before=$(ticks "$pid"); sleep 10; after=$(ticks "$pid")
    idle=$((after - before))
  fi
  stop_watched

  start_watched "$board_region" "$program" "${tag}_resumed$run" "$work/long.ini"
  echo "$(field mapped "$report") $(field finished "$report") $(field other "$report")" >>"$work/${tag}_resumed"
  stop_watched
}

for run in $(seq "$runs"); do
  measure_build "$game" game "$run"
  [[ -n "$baseline" ]] && measure_build "$baseline_game" baseline "$run"
  start_watched 0,0,0,0 "$bare" "bare$run"
  echo "$(field mapped "$report") $(field finished "$report") $(field other "$report") $(hwm "$(field pid "$report")")" >>"$work/bare"
  stop_watched
done

column() { awk -v c="$1" '{print $c}' "$2" | median; }
game_finished=$(column 2 "$work/game")
bare_finished=$(column 2 "$work/bare")
ratio=$(awk -v g="$game_finished" -v b="$bare_finished" 'BEGIN {printf "%.2f", g / b}')
max_other=$(awk 'BEGIN {m = 0} $3 > m {m = $3} END {print m}' "$work/game")
printf 'medians of %d interleaved runs, ms from process start:\n' "$runs"
printf '  %-22s mapped %7.1f  finished %7.1f  other %5.1f  VmHWM %6.1f MB\n' \
  "bare SDL window" "$(column 1 "$work/bare")" "$bare_finished" "$(column 3 "$work/bare")" \
  "$(column 4 "$work/bare" | awk '{print $1 / 1024}')"
printf '  %-22s mapped %7.1f  finished %7.1f  other %5.1f  VmHWM %6.1f MB (start), %.1f MB (after one move)\n' \
  "game (board region)" "$(column 1 "$work/game")" "$game_finished" "$(column 3 "$work/game")" \
  "$(column 4 "$work/game" | awk '{print $1 / 1024}')" "$(column 5 "$work/game" | awk '{print $1 / 1024}')"
resumed_finished=$(column 2 "$work/game_resumed")
printf '  %-22s mapped %7.1f  finished %7.1f  other %5.1f\n' \
  "game resuming $long_presses presses" "$(column 1 "$work/game_resumed")" "$resumed_finished" \
  "$(column 3 "$work/game_resumed")"
per_bare() { awk -v g="$1" -v b="$bare_finished" 'BEGIN {printf "%.2f", g / b}'; }
if [[ -n "$baseline" ]]; then
  printf '  %-22s mapped %7.1f  finished %7.1f\n' "baseline" "$(column 1 "$work/baseline")" \
    "$(column 2 "$work/baseline")"
  printf '  %-22s mapped %7.1f  finished %7.1f\n' "baseline resuming" \
    "$(column 1 "$work/baseline_resumed")" "$(column 2 "$work/baseline_resumed")"
fi
echo "game / bare, start to finished frame: $ratio (goal: at most 1.3)"
echo "game resuming / bare, start to finished frame: $(per_bare "$resumed_finished") (goal: at most 1.3)"
if [[ -n "$baseline" ]]; then
  echo "baseline / bare: $(per_bare "$(column 2 "$work/baseline")"), resuming: $(per_bare "$(column 2 "$work/baseline_resumed")")"
fi
echo "game: longest time showing anything but the finished board after mapping: $max_other ms (goal: 0)"
echo "game: processor time of the move (the pointer's arrival, the press, the break and the fall; sound included): $(column 6 "$work/game") ms, $(column 7 "$work/game") ticks at the median, at most $(awk 'BEGIN {m = 0} $7 > m {m = $7} END {print m}' "$work/game") ticks"
if [[ -n "$baseline" ]]; then
  echo "baseline: processor time of the move: $(column 6 "$work/baseline") ms, $(column 7 "$work/baseline") ticks at the median"
fi
echo "game: peak memory after one move, worst run: $(awk 'BEGIN {m = 0} $5 > m {m = $5} END {printf "%.1f", m / 1024}' "$work/game") MB (goal: under 20)"
[[ -n "${idle:-}" ]] && echo "game: processor time over 10 s idle: $idle ticks (goal: 0)"
exit 0
