#!/usr/bin/env bash
# Remakes the random sweep: figures.txt, COUNT random pictures of SEED (gdi-sweep figures),
# and NAME.png, a real GDI's picture of each (tools/gdi-oracle, run through Wine;
# scripts/install-deps.sh --oracle installs what it needs; the tests only read the files).
# usage: make-sweep.sh BUILD_DIR [SEED COUNT]   (default: 24 300)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sweep="$1/tests/gdi/gdi-sweep"
oracle="$here/../../../tools/gdi-oracle/render.sh"
seed=${2:-24}
count=${3:-300}
rm -f "$here"/*.png
{ echo "# The drawing layer's random sweep: gdi-sweep figures $seed $count"
  "$sweep" figures "$seed" "$count"; } > "$here/figures.txt"
"$oracle" < "$here/figures.txt" | "$sweep" store "$here" "$here/figures.txt"
