#!/usr/bin/env bash
# Cross-builds Zelkor for 64-bit Windows with MinGW-w64: the editor zelkor.exe against a Qt that
# scripts/windows-qt.sh builds from Debian's sources (cached), zelkor-tool.exe (statically
# linked) and the tests, and packs zelkor-<version>-win64.zip and the installer
# zelkor-<version>-setup.exe. With --test it runs the tests under Wine, compares the tool's output
# with the Linux tool's on the real game files and tries the packages: the tool from the ZIP,
# the editor from the ZIP on Xvfb, and the installer with its uninstaller.
#
#   scripts/windows.sh [BUILD_DIR] [--test]      default: build-windows
#
# Environment: WINDOWS_JOBS sets the build's and ctest's parallelism (default: the number of
# processors); HOST_BUILD names the Linux build whose zelkor-tool is compared (default: build);
# ZELKOR_WINDOWS_EDITOR=0 leaves the editor out (the tool, its tests and its own ZIP only).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/windows-cross-lib.sh
source "$root/scripts/windows-cross-lib.sh"
build="${1:-build-windows}"
[[ "$build" = /* ]] || build="$root/$build"
host="${HOST_BUILD:-build}"
[[ "$host" = /* ]] || host="$root/$host"
jobs="${WINDOWS_JOBS:-$(nproc)}"
editor="${ZELKOR_WINDOWS_EDITOR:-1}"

qt=""
if [ "$editor" != 0 ]; then
  qt=$(WINDOWS_JOBS=$jobs "$root/scripts/windows-qt.sh")
fi
zk_say "building for Windows in $build"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DZELKOR_BUILD_UI="$([ -n "$qt" ] && echo ON || echo OFF)" -DZELKOR_WINDOWS_QT="$qt" -DZELKOR_BUILD_BENCH=OFF \
  -DZELKOR_HOST_TOOL="$host/src/tool/zelkor-tool" >/dev/null
cmake --build "$build" -j "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="zelkor-$version-win64"
[ -n "$qt" ] || name="zelkor-tool-$version-win64"
zip="$build/$name.zip"
rm -f "$zip"
zk_say "packing $(basename "$zip")"
(cd "$build" && cpack -G ZIP >/dev/null)
[ -f "$zip" ] || { echo "no $zip"; exit 1; }
setup=""
if [ -n "$qt" ]; then
  setup="$build/zelkor-$version-setup.exe"
  zk_say "making the installer $(basename "$setup")"
  bash "$root/scripts/windows-installer.sh" "$build" "$zip" "$setup"
fi
[ "${2:-}" = "--test" ] || exit 0

scratch=$(mktemp -d)
# The Wine session the tests brought up ends with them.
trap 'rm -rf "$scratch"; WINEPREFIX="$build/wineprefix" wineserver -k >/dev/null 2>&1 || true' EXIT
zk_say "running the tests under Wine"
(cd "$build" && ctest --output-on-failure --timeout 300 -j "$jobs")

listing=$(cd "$build" && cmake -E tar tf "$zip")
expected=(zelkor-tool.exe README.md LICENSE)
[ -z "$qt" ] || expected+=(zelkor.exe Zelkor.html qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll
                           libgcc_s_seh-1.dll libwinpthread-1.dll plugins/platforms/qwindows.dll
                           translations/qtbase_ru.qm)
for f in "${expected[@]}"; do
  grep -qx "$name/$f" <<<"$listing" || { echo "missing from $(basename "$zip"): $f"; exit 1; }
done
(cd "$scratch" && cmake -E tar xf "$zip")
out=$("$root/scripts/wine-run.sh" "$build/wineprefix" "$scratch/$name/zelkor-tool.exe" info "$root/examples/sample.npc")
grep -q 'layout: ub' <<<"$out" || { echo "the packed zelkor-tool.exe gave: $out"; exit 1; }
if [ -n "$qt" ]; then
  zk_say "trying the editor from the ZIP and the installer under Wine"
  bash "$root/scripts/windows-editor-check.sh" "$build" "$scratch/$name" "$setup"
fi
echo "windows check: ok ($(basename "$zip")${setup:+, $(basename "$setup")})"
