#!/usr/bin/env bash
# Makes the README's pictures: docs/blocks.png (the three block sheets) and
# docs/glyphs-sample.png (text drawn by the game's own FontWrite through brindlemoss-tool).
# Usage: tools/assetgen/doc_pictures.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
tool="${1:-build}/tools/brindlemoss-tool/brindlemoss-tool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs

convert assets/blocks0.png \
  \( assets/blocks1.png -background black -gravity north -splice 0x8 \) \
  \( assets/blocks2.png -background black -gravity north -splice 0x8 \) \
  -append -define png:exclude-chunk=date,time docs/blocks.png

"$tool" render-text "$work/stamp.png" 'Ⅱ手づまり' 0 0 2 2 96
"$tool" render-text "$work/cheer.png" 'Ⅲすごい!Ⅳみごと Ⅴ次の面へ!' 0 0
"$tool" render-text "$work/score.png" 'レベル:Ⅱ  1Σ　挑戦回数:Ⅴ 45Σ　記録:Ⅲ789' 0 0 0.5 0.5 24
convert \( "$work/stamp.png" -crop 768x100+0+0 \) \( "$work/cheer.png" -crop 768x52+0+0 \) \
  \( "$work/score.png" -crop 768x28+0+0 \) +repage -append -define png:exclude-chunk=date,time docs/glyphs-sample.png
