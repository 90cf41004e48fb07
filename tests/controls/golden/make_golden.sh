#!/usr/bin/env bash
# Makes the frame's golden pictures: each shape at two sizes and three border
# widths, its figures (from the paint's call trace, by frame_figures) drawn by
# the reference drawing tool, a real GDI run through Wine (../shared/tools/gdi-oracle;
# needs wine64 and g++-mingw-w64-x86-64 on the machine that makes them, not on CI).
# usage: make_golden.sh BUILD_DIR ORACLE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
figures="$1/tests/controls/frame_figures"
oracle="$2/render.sh"
while read -r shape width height; do
  for bw in 3 6 11; do
    name="shape${shape}_${width}x${height}_bw${bw}"
    "$figures" "$shape" "$width" "$height" "$bw" | "$oracle" > "/tmp/$name.ppm"
    python3 "$here/ppm_to_png.py" "/tmp/$name.ppm" "$here/$name.png"
  done
done < "$here/cases.txt"
