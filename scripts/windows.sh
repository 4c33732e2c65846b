#!/usr/bin/env bash
# Cross-builds the core layers, zelkor-tool and their tests for 64-bit Windows with MinGW-w64
# (statically linked), and with --test runs those tests under Wine, compares the tool's output
# with the Linux tool's on the real game files and checks the ZIP package of the tool.
#
#   scripts/windows.sh [BUILD_DIR] [--test]      default: build-windows
#
# Environment: WINDOWS_JOBS sets the build's and ctest's parallelism (default: the number of
# processors); HOST_BUILD names the Linux build whose zelkor-tool is compared (default: build).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-windows}"
[[ "$build" = /* ]] || build="$root/$build"
host="${HOST_BUILD:-build}"
[[ "$host" = /* ]] || host="$root/$host"
jobs="${WINDOWS_JOBS:-$(nproc)}"

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DZELKOR_BUILD_UI=OFF -DZELKOR_BUILD_BENCH=OFF -DZELKOR_HOST_TOOL="$host/src/tool/zelkor-tool" >/dev/null
cmake --build "$build" -j "$jobs"
[ "${2:-}" = "--test" ] || exit 0

scratch=$(mktemp -d)
# The Wine session the tests brought up ends with them.
trap 'rm -rf "$scratch"; WINEPREFIX="$build/wineprefix" wineserver -k >/dev/null 2>&1 || true' EXIT
(cd "$build" && ctest --output-on-failure --timeout 300 -j "$jobs")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="$build/zelkor-tool-$version-win64.zip"
rm -f "$zip"
(cd "$build" && cpack -G ZIP >/dev/null)
[ -f "$zip" ] || { echo "no $zip"; exit 1; }
listing=$(cd "$build" && cmake -E tar tf "$zip")
for f in zelkor-tool.exe README.md LICENSE; do
  grep -qx "zelkor-tool-$version-win64/$f" <<<"$listing" || { echo "missing from $(basename "$zip"): $f"; exit 1; }
done
(cd "$scratch" && cmake -E tar xf "$zip")
out=$("$root/scripts/wine-run.sh" "$build/wineprefix" "$scratch/zelkor-tool-$version-win64/zelkor-tool.exe" \
      info "$root/examples/sample.npc")
grep -q 'layout: ub' <<<"$out" || { echo "the packed zelkor-tool.exe gave: $out"; exit 1; }
echo "windows check: ok ($(basename "$zip"))"
