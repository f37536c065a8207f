#!/usr/bin/env bash
# The Debian package that scripts/package built, as a player meets it: its dependencies name the
# package of every library the program names (those it links and those it opens itself at its
# first text, which dpkg-shlibdeps cannot see) and the fonts; its files; then it is unpacked into
# a scratch root (dpkg-deb -x) and the installed copy is played as a player who may not write
# beside it: as nobody when we are root, else with the unpacked tree made read-only. The game
# starts, Escape writes the records into that player's data folder (made 0700) and nothing beside
# the program; a data folder that cannot be made fails the save as any failed save does, and
# still leaves the program's folder alone. A player who may write beside the program (root) gets
# the data folder too. The program must carry Debian's hardening.
#   package_test.sh DEB REPO
set -euo pipefail
deb=$(realpath "$1") repo=$2
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# A scratch folder every user may enter: the player below is not us.
work=$(mktemp -d /tmp/bm-package-XXXXXX)
chmod 755 "$work"
source "$repo/scripts/xvfb"
start_xvfb
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/game.log ]] && { echo "--- the game said:" >&2; cat "$work/game.log" >&2; }
  exit 1
}

# Every library the program names, linked or opened at run time, comes from a package it depends
# on; so do the fonts, with any Japanese face as the other choice.
depends=$(dpkg-deb -f "$deb" Depends)
needs=("fonts-ipafont-gothic | fonts-japanese-gothic" "fonts-ipafont-mincho | fonts-japanese-mincho")
dpkg-deb -x "$deb" "$work/root"
game=$work/root/usr/games/brindlemoss
[[ -x $game ]] || fail "no /usr/games/brindlemoss in the package"
sonames=$(strings -a "$game" | grep -E '^lib[A-Za-z0-9_+.-]+\.so(\.[0-9]+)+$' | sort -u)
for library in libSDL2_ttf-2.0.so.0 libfontconfig.so.1; do
  grep -qxF "$library" <<<"$sonames" || fail "the game does not name $library: is this list current?"
done
while read -r library; do
  path=$(/sbin/ldconfig -p | awk -v l="$library" '$1 == l && !seen++ { print $NF }')
  [[ -n $path ]] || fail "$library is not found"
  owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path") ||
    fail "no package has $path ($library)"
  needs+=("${owner%%:*}")
done <<<"$sonames"
for package in "${needs[@]}"; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package: $depends"
done
dpkg-deb -c "$deb" | grep -q 'brindlemoss-tool' && fail "the developer tool is in the package"

# lintian (scripts/package) notes but lets pass a program bound lazily or without fortified
# calls, and does not look at the stack guard.
[[ $(readelf -dW "$game") == *BIND_NOW* ]] || fail "the program is not linked with -z now"
symbols=$(readelf --dyn-syms -W "$game")
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "the program has no stack guard"
grep -qE ' __[a-z0-9_]+_chk@' <<<"$symbols" || fail "the program calls no fortified function"
# The changelog's last entry names the package's version: a new version needs its entry.
zcat "$work/root/usr/share/doc/brindlemoss/changelog.Debian.gz" >"$work/changelog"
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[[ $logged == "$(dpkg-deb -f "$deb" Version)" ]] ||
  fail "the changelog's last entry is $logged, the package $(dpkg-deb -f "$deb" Version)"
# ... and the version the build declares, which --version tells, is the upstream part of it.
told=$("$game" --version) || fail "--version failed"
[[ $told == "Brindlemoss ${logged%-*}" ]] || fail "--version says '$told', the changelog $logged"

id=io.github.brindlemoss.Brindlemoss
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"

# The player: nobody with a home of their own, or ourselves before a read-only installed tree.
home=$work/home
mkdir -p "$home" "$work/run"
if [[ $(id -u) -eq 0 ]]; then
  chown nobody "$home" "$work/run"
  as_player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
else
  as_player=()
fi
chmod -R a-w "$work/root"
# A records file beside the program that the game must neither read nor touch.
beside=$work/root/usr/games/Brindlemoss.ini
chmod u+w "$work/root/usr/games"
printf '7,9,1,1,55,,\r\n' >"$beside"
chmod a-w "$work/root/usr/games"
before=$(sha256sum <"$beside")

play() {  # expected-status environment...
  local expected=$1
  shift
  env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="$ASAN_OPTIONS" \
    ${DBUS_SESSION_BUS_ADDRESS:+"DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"} \
    XDG_RUNTIME_DIR="$work/run" "$@" "${as_player[@]}" "$game" >"$work/game.log" 2>&1 &
  pid=$!
  local window=""
  for _ in $(seq 400); do
    window=$(xdotool search --onlyvisible --name '^Brindlemoss$' 2>/dev/null) || true
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.05
  done
  [[ -n "$window" ]] || fail "no game window"
  sleep 0.3
  # Escape again while the game lives: a failed save may ask whether to try again (No).
  local status=""
  # Without a window manager the question box gets the keys only once it is given the focus.
  local box
  for _ in $(seq 40); do
    box=$(xwininfo -root -tree | awk '/"記録の保存"/ {print $1}')
    if [[ -n "$box" ]]; then xdotool windowfocus --sync "$box" key Escape; else xdotool key Escape; fi
    sleep 0.25
    kill -0 "$pid" 2>/dev/null || break
  done
  status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq $expected ]] || fail "the game exited with $status, not $expected"
  [[ $(sha256sum <"$beside") == "$before" ]] || fail "the file beside the program changed"
  local files
  files=$(ls -A "$work/root/usr/games" | tr '\n' ' ')
  [[ $files == "Brindlemoss.ini brindlemoss " ]] || fail "new files beside the program: $files"
}

play 0 HOME="$home"
records=$home/.local/share/brindlemoss/Brindlemoss.ini
[[ -f $records ]] || fail "no records in the player's data folder"
[[ $(wc -l <"$records") -eq 500 ]] || fail "the records have $(wc -l <"$records") lines"
grep -q '^7,0,0,0,0,,' "$records" || fail "the records were read from beside the program"
[[ $(stat -c %a "$home/.local/share/brindlemoss") == 700 ]] || fail "the data folder is not 0700"
[[ $(stat -c %a "$home/.local") == 700 ]] || fail "the made parent is not 0700"

# XDG_DATA_HOME naming a file: the save fails with a message and status 1.
touch "$home/not-a-folder"
[[ $(id -u) -eq 0 ]] && chown nobody "$home/not-a-folder"
play 1 HOME="$home" XDG_DATA_HOME="$home/not-a-folder"
grep -q 'records' "$work/game.log" || fail "no word on the failed save"
# A player who may write beside the program (root itself, or us with the tree made writable): the
# installed copy still keeps its records in the data folder.
if [[ $(id -u) -eq 0 ]]; then
  as_player=()
else
  chmod u+w "$work/root/usr/games"
fi
writer=$work/writer
mkdir -p "$writer"
play 0 HOME="$writer"
[[ -f $writer/.local/share/brindlemoss/Brindlemoss.ini ]] ||
  fail "a player who may write beside the program has no records in the data folder"
echo "package: all checks passed"
