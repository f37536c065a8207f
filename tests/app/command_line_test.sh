#!/usr/bin/env bash
# The command line as a player or a packager's script meets it: --help and --version answer and
# exit 0, anything else says what is wrong in one line, then the usage, and exits 2; all of them
# with no display, making no folder and no file. A start that finds no display (none named, or
# one that does not answer) exits 1, also without making the records folder.
#   command_line_test.sh INSTALLED_GAME VERSION WORKDIR
set -euo pipefail
game=$1 version=$2 work=$3
rm -rf "$work"
mkdir -p "$work/home"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The installed copy keeps its records in the data folder: a made folder would show in the home.
# Nothing names a display or a runtime folder. The session bus is one that fails at once: with
# none named, SDL's D-Bus library forks a bus launcher, and under AddressSanitizer the child can
# inherit a held allocator lock and hang (scripts/test gives the games the same address).
bus=${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/brindlemoss-test-bus}
run() {  # display args...
  local display=$1
  shift
  env -i PATH=/usr/bin:/bin HOME="$work/home" ${display:+DISPLAY=$display} SDL_AUDIODRIVER=dummy \
    DBUS_SESSION_BUS_ADDRESS="$bus" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$game" "$@" >"$work/out" 2>"$work/err"
}
nothing_made() {  # what
  local made
  made=$(ls -A "$work/home")
  [[ -z $made ]] || fail "$1 made $made in the home"
  made=$(ls -A "$(dirname "$game")")
  [[ $made == brindlemoss ]] || fail "$1 left files beside the program: $made"
}

# Each case: expected status, then the arguments.
while read -r expected args; do
  status=0
  # shellcheck disable=SC2086
  run "" $args || status=$?
  [[ $status -eq $expected ]] || fail "'$args' exited with $status, not $expected"
  case $expected in
    0)
      [[ ! -s $work/err ]] || fail "'$args' wrote to stderr: $(cat "$work/err")"
      ;;
    2)
      [[ ! -s $work/out ]] || fail "'$args' wrote to stdout"
      head=$(sed -n 1p "$work/err")
      [[ $head == "brindlemoss: "*"'"*"'" ]] || fail "'$args': first line is '$head'"
      word=${args##* }
      [[ $args == "--help --version" || $args == "--version --version" ]] && word=--version
      [[ $head == *"'$word'"* ]] || fail "'$args': the error does not name $word: $head"
      [[ $(sed -n 2p "$work/err") == "Usage: brindlemoss [--help | --version]" ]] ||
        fail "'$args': no usage after the error"
      ;;
  esac
  nothing_made "'$args'"
done <<'CASES'
0 --help
0 --version
2 --helpme
2 -h
2 -v
2 --
2 -
2 play
2 --help --version
2 --version --version
2 --fullscreen
CASES

run "" --help
[[ $(sed -n 1p "$work/out") == "Usage: brindlemoss [--help | --version]" ]] ||
  fail "--help does not start with the usage: $(cat "$work/out")"
run "" --version
[[ $(cat "$work/out") == "Brindlemoss $version" ]] ||
  fail "--version says '$(cat "$work/out")', the build declares $version"

# A start with no display, and with a display that does not answer: status 1, a word on stderr,
# and the records folder not made.
for display in "" ":65000"; do
  status=0
  run "$display" || status=$?
  [[ $status -eq 1 ]] || fail "a start with DISPLAY='$display' exited with $status"
  [[ -s $work/err ]] || fail "a start with DISPLAY='$display' said nothing"
  nothing_made "a start with DISPLAY='$display'"
done
echo "command line: all checks passed"
