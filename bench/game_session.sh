# What the hand-run game benches share; sourced after `set -euo pipefail` with `runs` set to its
# default. It reads `--runs N` and the build folder from the command line, sets `repo`, `game`
# and a scratch folder `work`, starts an Xvfb of our own, and stops, on exit, only what the
# script started: the game in $pid, then the X server.
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
game=$build/src/app/brindlemoss
[[ -x "$game" ]] || { echo "build $game first" >&2; exit 1; }

work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
source "$repo/scripts/xvfb"
start_xvfb
pid=""
cleanup() {
  if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
