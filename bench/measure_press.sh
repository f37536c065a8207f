#!/usr/bin/env bash
# Run by hand: how soon the game answers the hand, side by side with a bare SDL window that draws
# itself anew on every press (bench/bare_sdl_window --press), under an Xvfb of our own. The two
# programs take turns, each started afresh in every round from a fresh folder and home;
# press_watch sends the pointer and the keys through XTEST and reads the windows back on every X
# damage. For each kind of step it reports, in ms from the input sent, the first changed picture
# and the settled one: median, 95th and 99th percentile.
#   hover       the pointer onto a block: its hover look
#   press       a press on a block without an equal one in its row: its pressed look
#   break       a press on one of two equal blocks: the pressed look, then the break frames of
#               both blocks and the fall (the settled picture)
#   records 1st the records button, the first time in a run: the records window with its list
#   records     the records button again, after Escape closed the window
#   list key    Down on the open records window: the frame moves
#   arrow key   Right on the board: the current cell's hover look moves to the next block
#   undo        Backspace after the break: the board and score bar as before it
#   redo        Ctrl+Y: the break's result again
#   map 1st     L, the first time in a run, with every level open (999 cells): the map window
#   map         L again, after Escape closed the map
#   map key     Right on the open map: the cursor moves on
#   menu 1st    the menu button, the first time in a run: the menu under it (in the main window)
#   menu        the menu button again, after Escape closed the menu
#   settings 1st, settings   Ctrl+,: the settings window, the first time and later
#   about 1st, about         the menu's last entry (Up, Return): the About window
# The bare window answers a press and a pointer move with a new picture, the records button with a
# second window of the same size (made anew every time; L opens it too) and a key there with a
# new picture. The map's steps run apart, the game with a records file in which every level is
# cleared, so that its map shows all 999 levels.
# With --percent N (say 150) only the hover, press and break run, with the game at that size (its
# settings file) and the bare window as large, on an X server of 2048 x 1536.
#   bench/measure_press.sh [--rounds N] [--presses N] [--percent N] [--smoke] [BUILD_FOLDER]
# --rounds: program starts of each (default 6); --presses: presses of each kind and records
# openings after the first, per round (default 6): at least 30 of each in all.
# --smoke: one round of two, no goals checked (CI checks only that it works).
# The measurement runs at a raised priority when allowed (root); both programs get the same.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
rounds=6
presses=6
percent=100
build=$repo/build
while [[ $# -gt 0 ]]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --presses) presses=$2; shift 2 ;;
    --smoke) rounds=1; presses=2; shift ;;
    --percent) percent=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
game=$build/src/app/brindlemoss
watch=$build/bench/press_watch
bare=$build/bench/bare_sdl_window
for program in "$game" "$watch" "$bare"; do
  [[ -x "$program" ]] || { echo "build $program first" >&2; exit 1; }
done

renice -n -10 $$ >/dev/null 2>&1 || true
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
source "$repo/scripts/xvfb"
if [[ $percent == 100 ]]; then start_xvfb; else start_xvfb 2048x1536; fi
cleanup() {
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The steps, in the main window's pixels. Level 1's bottom row (y 552) holds, from the left, two
# equal blocks at x 304 and 400 and a block of its own at x 496; the board is empty at (400, 200).
# The title strip's buttons: the records button at (549, 12), the restart button at (659, 12).
steps() {
  echo "- move 400 200"
  echo "records_1st open 549 12"
  echo "- close Escape"
  for _ in $(seq "$presses"); do
    echo "- move 400 200"
    echo "hover move 496 552"
    echo "press down 496 552"
    echo "- up"
    echo "break down 304 552"
    echo "- up"
    echo "arrow_key key Right"
    echo "undo key BackSpace"
    echo "redo key Control_L+y"
    echo "- click 659 12"
  done
  echo "- move 400 200"
  for _ in $(seq "$presses"); do
    echo "records open 549 12"
    echo "list_key key Down"
    echo "- close Escape"
  done
}

# A main-window pixel on the screen at the size, rounded up as the game rounds it.
at() { echo $((($1 * percent + 99) / 100)); }
# The board's answers at another size.
scaled_steps() {
  for _ in $(seq "$presses"); do
    echo "- move $(at 400) $(at 200)"
    echo "hover move $(at 496) $(at 552)"
    echo "press down $(at 496) $(at 552)"
    echo "- up"
    echo "break down $(at 304) $(at 552)"
    echo "- up"
    echo "- click $(at 659) $(at 12)"
  done
}

# The map, opened by its key with every level open.
map_steps() {
  echo "- move 400 200"
  echo "map_1st openkey l"
  echo "- close Escape"
  for _ in $(seq "$presses"); do
    echo "map openkey l"
    echo "map_key key Right"
    echo "- close Escape"
  done
}
# The title strip's menu and the windows it opens; the menu button stands at (494, 12).
menu_steps() {
  echo "- move 400 200"
  echo "menu_1st click 494 12"
  echo "- key Escape"
  echo "- move 400 200"
  echo "settings_1st openkey Control_L+comma"
  echo "- close Escape"
  echo "- click 494 12"
  echo "- key Up"
  echo "about_1st openkey Return"
  echo "- close Escape"
  for _ in $(seq "$presses"); do
    echo "- move 400 200"
    echo "menu click 494 12"
    echo "- key Escape"
    echo "settings openkey Control_L+comma"
    echo "- close Escape"
    echo "- click 494 12"
    echo "- key Up"
    echo "about openkey Return"
    echo "- close Escape"
  done
}
# Every level cleared once: the extra levels open at start.
for level in $(seq 999); do
  printf '%d,1,1,1,100,2026/03/14(土) 10:00:00,2026/03/14(土) 10:00:00\r\n' "$level"
done | iconv -f UTF-8 -t CP932 >"$work/all_cleared.ini"

# Runs PROGRAM [ARGS] from a fresh folder and home under press_watch with the steps STEPS (and,
# for map_steps, the records of every level cleared); appends its reports to $work/NAME.
watched() {
  local name=$1 run=$2 plan=$3
  shift 3
  local dir=$work/$name-$plan$run
  mkdir -p "$dir/home"
  cp "$1" "$dir/"
  [[ $plan == map_steps ]] && cp "$work/all_cleared.ini" "$dir/Brindlemoss.ini"
  [[ $plan == scaled_steps && $name == game ]] && printf 'size=%d\n' "$percent" >"$dir/settings.ini"
  local program=$dir/$(basename "$1")
  shift
  if ! "$plan" | HOME=$dir/home XDG_CACHE_HOME=$dir/home/cache XDG_RUNTIME_DIR=$dir/home \
    "$watch" --settle 150 -- "$program" "$@" >"$dir/report" 2>"$dir/log"; then
    echo "$name: the watch failed: $(cat "$dir/report" "$dir/log")" >&2
    exit 1
  fi
  grep -v '^pid=' "$dir/report" >>"$work/$name"
}

: >"$work/game"
: >"$work/bare"
for run in $(seq "$rounds"); do
  if [[ $percent != 100 ]]; then
    watched bare "$run" scaled_steps "$bare" --press --percent "$percent"
    watched game "$run" scaled_steps "$game"
    continue
  fi
  watched bare "$run" steps "$bare" --press
  watched game "$run" steps "$game"
  watched bare "$run" map_steps "$bare" --press
  watched game "$run" map_steps "$game"
  # The bare window has no menu: these goals are the game's own.
  watched game "$run" menu_steps "$game"
done

# Nearest-rank percentile P of the numbers on stdin; "none" counts as missing.
percentile() {
  grep -v none | sort -n | awk -v p="$1" '{a[NR] = $1} END {
    if (NR == 0) { print "-"; exit }
    i = int(p / 100 * NR + 0.999999); if (i < 1) i = 1; print a[i] }'
}
# median p95 p99 of FIELD (first or settled) of the steps LABEL of PROGRAM, and their count.
figures() {
  local values
  values=$(awk -v l="$1" -v f="$2=" '$1 == l { for (i = 2; i <= NF; ++i) if (index($i, f) == 1) print substr($i, length(f) + 1) }' "$work/$3")
  printf '%6s %6s %6s  (%d)' "$(percentile 50 <<<"$values")" "$(percentile 95 <<<"$values")" \
    "$(percentile 99 <<<"$values")" "$(grep -c . <<<"$values")"
}
load=$(cut -d ' ' -f 1-3 /proc/loadavg)
echo "ms from the input sent, $rounds rounds taking turns (load average $load):"
printf '  %-12s %-8s %-32s %s\n' step program "first change: median p95 p99 (n)" \
  "settled: median p95 p99 (n)"
for label in hover press break arrow_key undo redo records_1st records list_key map_1st map map_key \
  menu_1st menu settings_1st settings about_1st about; do
  for name in bare game; do
    # The bare window has no menu.
    grep -q "^$label " "$work/$name" || continue
    printf '  %-12s %-8s %s     %s\n' "$label" "$name" "$(figures "$label" first "$name")" \
      "$(figures "$label" settled "$name")"
  done
done
echo "goals: a press (hover, press, break, list key) changes the game's picture within 5 ms at the"
echo "median and 16 ms at the 99th percentile; the records window shows its list within 30 ms the"
echo "first time and 10 ms later (settled), and so does the map with 999 levels; a key on the board"
echo "(arrow key, undo, redo) shows its settled picture within one frame (16 ms) at the 95th"
echo "percentile; the menu, the settings and About within 30 ms the first time and 10 ms later."
