#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the game in games/, the
# launcher entry, the icons, the metainfo, the manual page and the copyright file where the
# freedesktop and Debian layouts put them, both validators content, and no developer tool; and
# that the installed game starts from there.
#   install_test.sh BUILD WORKDIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work.log"

fail() { echo "FAIL: $*" >&2; exit 1; }

id=io.github.brindlemoss.Brindlemoss
expected=(
  games/brindlemoss
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/man/man6/brindlemoss.6.gz
  share/doc/brindlemoss/screenshot.png
  share/doc/brindlemoss/copyright
  share/icons/hicolor/scalable/apps/$id.svg
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.txt"
printf '%s\n' "${expected[@]}" | sort >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/installed.txt" || fail "the installed files differ from the list"
[[ -x $prefix/games/brindlemoss ]] || fail "the game is not executable"

for size in 16 24 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
  [[ $got == "${size}x$size" ]] || fail "the $size-pixel icon is $got"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" ||
  { cat "$work/appstream.txt" >&2; fail "appstreamcli validate"; }
# What software centres show: the catalogue appstreamcli composes keeps the Japanese name, summary
# and description (a description loses a language unless every paragraph has it).
appstreamcli compose --no-net --origin=brindlemoss --result-root="$work/catalogue" --prefix=/ \
  "$prefix" >"$work/compose.txt" 2>&1 || { cat "$work/compose.txt" >&2; fail "appstreamcli compose"; }
catalogue=$(zcat "$work"/catalogue/share/swcatalog/xml/brindlemoss.xml.gz)
for element in name summary description; do
  grep -q "<$element xml:lang=\"ja\">" <<<"$catalogue" ||
    fail "the composed catalogue has no Japanese $element"
done
grep -qx 'StartupWMClass=brindlemoss' "$prefix/share/applications/$id.desktop" ||
  fail "the launcher does not name the window's class"

# The installed copy runs from its new place: without a display it stops before it makes anything,
# neither its records folder in the home nor a file beside itself (the package test plays it).
home=$work/home
mkdir -p "$home"
status=0
env -i PATH=/usr/bin:/bin HOME="$home" "$prefix/games/brindlemoss" >"$work/game.log" 2>&1 ||
  status=$?
[[ $status -eq 1 ]] || fail "without a display the installed game exited with $status"
[[ -z $(ls -A "$home") ]] || fail "the installed game made files without a display: $(ls -A "$home")"
beside=$(ls -A "$prefix/games")
[[ $beside == brindlemoss ]] || fail "the installed game left files beside itself: $beside"

# The blocks are coloured bars and symbols: no description may speak of numbered blocks.
texts=("$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml")
numbered=$( (zcat "$prefix/share/man/man6/brindlemoss.6.gz"; cat "${texts[@]}") |
  grep -iE '数字|numbered|numbers|1 to 10|value' || true)
[[ -z $numbered ]] || fail "a description speaks of numbered blocks: $numbered"
grep -qx '  <project_license>MIT</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not name the MIT licence"

# The manual page renders without a warning (an unknown macro, a character no font has).
warnings=$(zcat "$prefix/share/man/man6/brindlemoss.6.gz" | groff -man -ww -z 2>&1)
[[ -z $warnings ]] || fail "the manual page: $warnings"
echo "install: all checks passed"
