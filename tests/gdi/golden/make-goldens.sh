#!/usr/bin/env bash
# Redraws every golden picture (NAME.ppm) from its figure script (NAME.fig) with a real GDI
# (tools/gdi-oracle, run through Wine). Needs the Debian packages wine64 and
# g++-mingw-w64-x86-64 on the machine that makes the fixtures; the tests only read them.
# usage: make-goldens.sh [ORACLE_DIR]   (default: ../shared/tools/gdi-oracle beside the checkout)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
oracle=${1:-$(cd "$here/../../.." && pwd)/../shared/tools/gdi-oracle}
for fig in "$here"/*.fig; do
  "$oracle/render.sh" < "$fig" > "${fig%.fig}.ppm"
done
