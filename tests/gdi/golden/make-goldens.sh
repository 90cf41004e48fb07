#!/usr/bin/env bash
# Redraws every golden picture (NAME.png) from its figure script (NAME.fig) with a real GDI
# (tools/gdi-oracle, run through Wine; scripts/install-deps.sh --oracle installs it). The
# tests only read the pictures.
# usage: make-goldens.sh BUILD_DIR   (a build holding tests/gdi/gdi-sweep)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
oracle="$here/../../../tools/gdi-oracle/render.sh"
sweep="$1/tests/gdi/gdi-sweep"
for fig in "$here"/*.fig; do
  name=$(basename "$fig" .fig)
  "$oracle" < "$fig" | "$sweep" store "$here" <(echo "# case $name")
done
