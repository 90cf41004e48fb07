#!/usr/bin/env bash
# Draws figure scripts with a real GDI (Wine's) and writes the pictures as binary PPMs.
# usage: tools/gdi-oracle/render.sh < SCRIPT > PICTURES.ppm
# Builds the program on first use into the system's temporary directory, named by its
# source's checksum (or into $GDI_ORACLE_EXE). Needs wine64 and g++-mingw-w64-x86-64:
# scripts/install-deps.sh --oracle installs them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sum=$(md5sum < "$here/gdi_oracle.cpp" | cut -c1-12)
exe=${GDI_ORACLE_EXE:-${TMPDIR:-/tmp}/gdi_oracle_$sum.exe}
if [ ! -f "$exe" ]; then
  x86_64-w64-mingw32-g++ -std=c++17 -O2 -Wall -static "$here/gdi_oracle.cpp" -o "$exe.$$" -lgdi32
  mv "$exe.$$" "$exe"
fi
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
WINEDEBUG=-all "$wine" "$exe"
