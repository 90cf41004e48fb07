#!/usr/bin/env bash
# Installs every package needed to build, run and test the project on Debian 12.
# Idempotent: does nothing when everything is already present.
# usage: install-deps.sh [--oracle]
#   --oracle  also installs Wine and mingw-w64, which only the reference drawing tool
#             (tools/gdi-oracle) needs to remake golden pictures; builds and CI do not.
set -euo pipefail

oracle=0
for arg in "$@"; do
  case "$arg" in
    --oracle) oracle=1 ;;
    *) echo "install-deps.sh: unknown option $arg (known: --oracle)" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libfreetype-dev libfontconfig-dev libpng-dev
  clang-format-14  # only make test's style check
  libcairo2-dev  # only bench/gdi, which compares the drawing layer with Cairo
  fonts-wine fonts-liberation fonts-dejavu-core
  xvfb xauth
  locales  # the tests that read and write numbers under a French locale (fr_FR.UTF-8, generated below)
  acl      # setfacl: the test that a saved file keeps its access-control list
)
[ "$oracle" -eq 1 ] && packages+=(wine64 g++-mingw-w64-x86-64)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -ne 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The French locale the number tests switch to, generated once.
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
  grep -qx 'fr_FR.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'fr_FR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen
fi
