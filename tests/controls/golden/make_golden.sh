#!/usr/bin/env bash
# Makes the frame's golden pictures: the figures of each case's paint (from the paint's call
# trace, by frame_figures) drawn by the reference drawing tool, a real GDI run through Wine
# (tools/gdi-oracle; scripts/install-deps.sh --oracle installs what it needs; CI does not).
# usage: make_golden.sh BUILD_DIR [sweep SEED COUNT]
#   without "sweep": redraws the chosen cases of frames.txt;
#   with it: writes COUNT random cases of SEED to sweep/frames.txt and draws them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
figures="$1/tests/controls/frame_figures"
store="$1/tests/gdi/gdi-sweep"
oracle="$here/../../../tools/gdi-oracle/render.sh"
dir="$here"
if [ "${2:-}" = sweep ]; then
  dir="$here/sweep"
  mkdir -p "$dir"
  rm -f "$dir"/*.png
  { echo "# The frame's random sweep (frame_figures sweep $3 $4): NAME SHAPE WIDTH HEIGHT"
    echo "# BORDERWIDTH THICKNESS CONTRAST BORDERCOLOUR; NAME.png is a real GDI's picture of each."
    "$figures" sweep "$3" "$4"; } > "$dir/frames.txt"
fi
script=$(mktemp)
trap 'rm -f "$script"' EXIT
"$figures" script "$dir/frames.txt" > "$script"
"$oracle" < "$script" | "$store" store "$dir" "$script"
