#!/usr/bin/env bash
# Checks `brindlemoss-tool display-panel` from the outside: the lines it prints for a mode list
# and steps, the panel's picture where the layout puts each control, and its errors.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# How many colours an area (W H X Y) holds: 1 for a plain area, more where something is drawn.
colours() { convert "$1" -crop "$2x$3+$4+$5" +repage -format %k info:; }
check_pixels() {  # picture, then x y colour ...; all read by one convert
  local picture=$1
  shift
  local format="" args=("$@")
  for ((i = 0; i < ${#args[@]}; i += 3)); do format+="%[hex:p{${args[i]},${args[i + 1]}}] "; done
  local got
  read -r -a got <<<"$(convert "$picture" -format "$format" info:)"
  for ((i = 0; i < ${#args[@]}; i += 3)); do
    [[ "${got[i / 3]:-}" == "${args[i + 2]}" ]] ||
      fail "$(basename "$picture") (${args[i]},${args[i + 1]}) is ${got[i / 3]:-nothing}, not ${args[i + 2]}"
  done
}

# The lines: list entries, labels, txtCrtBack, then one per step.
"$tool" display-panel "$work/panel.png" --modes 1024x768x32,800x600x16,800x600x16 \
  --stored 800x600x16 select:-1 select:1 check set crtset:８００,600,16 dispset:800,600,16 \
  dispundo >"$work/out" || fail "display-panel failed"
want=$(cat <<'LINES'
1024×768ピクセル 32ビット
800×600ピクセル 16ビット
800×600ピクセル 16ビット
800×600 16ビット
1024×768 32ビット
1024
768
32
none
800×600ピクセル 16ビット
checked
800x600x16 stored
true 800x600x16 stored
800x600x16
true 800x600x16
LINES
)
[[ "$(cat "$work/out")" == "$want" ]] || fail "lines: $(cat "$work/out")"

# The picture: the frame's groove (shadow over highlight) at the edges of (8, 8, 280, 292); the
# list at (18, 66) white with its second line selected; the check box's tick; the raised 設定
# button at (206, 184, 72, 22); the sunken txtCRT(0) at (18, 212); text in both labels.
[[ $(identify -format '%wx%h' "$work/panel.png") == 296x308 ]] || fail "picture size"
check_pixels "$work/panel.png" \
  8 100 808080  9 100 FFFFFF  286 200 808080  287 200 FFFFFF  100 298 808080  100 299 FFFFFF \
  4 100 C0C0C0  200 150 FFFFFF  270 85 0A246A  24 195 000000 \
  206 184 FFFFFF  277 205 000000  276 204 808080 \
  18 212 808080  19 213 000000  60 230 FFFFFF
for label in 28 46; do  # lbCRTReg, lbCRTNow
  [[ $(colours "$work/panel.png" 100 16 18 "$label") -gt 1 ]] || fail "no text at y $label"
done

# No modes: an empty list, labels of the mode in force, a change that finds nothing.
"$tool" display-panel "$work/none.png" --modes "" --current 1920x1080x32 crtset:800,600,16 \
  >"$work/out" || fail "display-panel without modes failed"
[[ "$(paste -sd'|' "$work/out")" == "1920×1080 32ビット|1920×1080 32ビット|1920|1080|32|false none" ]] ||
  fail "without modes: $(cat "$work/out")"
[[ $(colours "$work/none.png" 256 108 20 68) -eq 1 ]] || fail "the empty list shows something"
check_pixels "$work/none.png" 24 195 FFFFFF

# Bad arguments: one line on stderr, nothing on stdout, status 2.
for args in "" "$work/x.png --modes" "$work/x.png --modes 12x3" "$work/x.png bogus" \
  "$work/x.png select:1" "$work/x.png crtset:1,2" "$work/x.png --current 1x2x3x4"; do
  # shellcheck disable=SC2086
  "$tool" display-panel $args >"$work/out" 2>"$work/err"
  status=$?
  [[ $status -eq 2 && $(wc -l <"$work/err") -eq 1 && ! -s "$work/out" ]] ||
    fail "display-panel $args: status $status, $(cat "$work/err")"
done

exit $((failures > 0))
