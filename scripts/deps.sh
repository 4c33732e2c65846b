#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
set -euo pipefail
pkgs=(cmake g++ make pkg-config
      qt6-base-dev qt6-base-dev-tools libgl-dev qt6-multimedia-dev qt6-translations-l10n qt6-l10n-tools python3
      libgtest-dev libgmock-dev libbenchmark-dev
      nlohmann-json3-dev libcli11-dev
      g++-mingw-w64-x86-64-posix wine wine64 googletest ninja-build nsis
      xvfb xauth fonts-dejavu-core fonts-noto-cjk imagemagick xdotool
      clang libclang-rt-14-dev
      dpkg-dev desktop-file-utils appstream lintian
      graphviz libgraphviz-dev bison flex qt6-svg-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
