#!/usr/bin/env bash
# The game's language changes its words only: the same presses give the same boards, numbers and
# records bytes in Japanese and in English. Also the English records heading against its golden
# picture (BM_UPDATE_GOLDEN=1 rewrites it), and the developer tool's --lang.
set -u
tool="$1"
golden="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The pixels of one area of a picture, as raw RGB bytes.
area() { convert "$1" -crop "$2" +repage rgb:-; }

# Records to start from: level 12 cleared twice, with its stamps in code page 932 (土 is 0x93 0x79).
sat=$'(\x93\x79)'
printf '%s\r\n' "12,5,2,2,57,2026/03/15$sat 10:00:00,2026/03/15$sat 10:00:00" >"$work/in.ini"

# name | steps. Window pixels: 前へ 604,12, 次へ 714,12, スコア 549,12; a board cell (c, r) at
# (16 + BoardLeft + 96 c + 48, 48 + 48 r + 24).
cases=(
  "lose level 1|266,448 256,552 166,548 366,498"
  "clear level 1, then play level 2|304,408 304,456 496,504 304,552 400,552 208,552 304,552 208,552 400,552 300,552"
  "next level and two presses|714,12 400,552 300,552"
  "previous level wraps to 500|604,12 400,552 496,552 304,552"
  "records screen: reset level 12, leave|549,12 100,244 answer:yes key:Delete key:Escape key:Escape"
)
# The number fields of the score bar (window x 96-167, 312-383, 552-623, 720-791 on line 1 at y
# 24, 552-623 and 720-791 on line 2 at y 48), and the board without the stamp's band (y 200-294).
regions=(72x24+96+24 72x24+312+24 72x24+552+24 72x24+720+24 72x24+552+48 72x24+720+48
  768x128+16+72 768x281+16+295)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  read -r -a steps <<<"${entry#*|}"
  for lang in ja en; do
    "$tool" play "$work/$lang.png" --lang "$lang" --records-in "$work/in.ini" \
      --records-out "$work/$lang.ini" "${steps[@]}" || fail "$name: play --lang $lang failed"
  done
  cmp -s "$work/ja.ini" "$work/en.ini" || fail "$name: the records differ between the languages"
  cmp -s "$work/in.ini" "$work/ja.ini" && fail "$name: the steps changed no record"
  for region in "${regions[@]}"; do
    cmp -s <(area "$work/ja.png" "$region") <(area "$work/en.png" "$region") ||
      fail "$name: the area $region differs between the languages"
  done
  cmp -s <(area "$work/ja.png" 800x24+0+24) <(area "$work/en.png" 800x24+0+24) &&
    fail "$name: the score bar's labels are the same in both languages"
done

# The records screen's heading in English: the list's first line (the screen lies on the main
# window's corner, its list at 8,32).
"$tool" play "$work/records.png" --lang en 549,12 || fail "opening the English records screen failed"
convert "$work/records.png" -crop 384x25+8+32 +repage -define png:exclude-chunk=date,time \
  "$work/heading.png"
if [[ -n ${BM_UPDATE_GOLDEN:-} ]]; then
  cp "$work/heading.png" "$golden/records_heading_en.png"
elif ! cmp -s <(area "$work/heading.png" 384x25+0+0) <(area "$golden/records_heading_en.png" 384x25+0+0); then
  fail "the English records heading differs from $golden/records_heading_en.png"
fi
"$tool" play "$work/records_ja.png" 549,12 || fail "opening the Japanese records screen failed"
cmp -s <(area "$work/records_ja.png" 384x25+8+32) <(area "$work/heading.png" 384x25+0+0) &&
  fail "the English records heading is the Japanese one"

# records-lines and render-text speak the language asked for.
[[ $("$tool" records-lines --lang en | sed -n 1p) == 'Lvl. [Play][Clr][Score][Best date]' ]] ||
  fail "records-lines --lang en: $("$tool" records-lines --lang en | sed -n 1p)"
"$tool" render-text --lang en "$work/stamp_en.png" 'Ⅱ@Stuck' 0 0 2 2 96 || fail "render-text --lang en failed"
"$tool" render-text "$work/stamp_ja.png" 'Ⅱ@Stuck' 0 0 2 2 96 || fail "render-text @Stuck failed"
"$tool" render-text "$work/stamp_literal.png" 'Ⅱ手づまり' 0 0 2 2 96 || fail "render-text failed"
cmp -s "$work/stamp_ja.png" "$work/stamp_literal.png" || fail "@Stuck is not 手づまり in Japanese"
cmp -s "$work/stamp_ja.png" "$work/stamp_en.png" && fail "@Stuck is the same in English"

# A bad language or name: one line on stderr, status 2.
for args in "play $work/x.png --lang fr" "play $work/x.png --lang" "records-lines --lang de" \
  "render-text --lang xx $work/x.png A 0 0" "render-text $work/x.png @NoSuchText 0 0" \
  "board --lang en 1"; do
  # shellcheck disable=SC2086
  "$tool" $args >/dev/null 2>"$work/err"
  status=$?
  [[ $status -eq 2 && $(wc -l <"$work/err") -eq 1 ]] || fail "$args: status $status, $(cat "$work/err")"
done

exit $((failures > 0))
